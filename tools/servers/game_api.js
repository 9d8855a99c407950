// The server's half of the game API's wire format. It shares no code with the library, so that
// each checks the other.
'use strict';

const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const DEFAULT_SETTINGS = path.join(__dirname, '../../settings/default.json');

function readKeys(settingsFile = DEFAULT_SETTINGS) {
    const {keys} = JSON.parse(fs.readFileSync(settingsFile, 'utf8'));
    const select = (indices) => {
        const key = Buffer.alloc(32);
        indices.forEach((index, place) => key.writeUInt32LE(keys.words[index] >>> 0, 4 * place));
        return key;
    };
    return {request: select(keys.request), response: select(keys.response)};
}

function encrypt(plain, key) {
    const iv = crypto.randomBytes(16);
    const cipher = crypto.createCipheriv('aes-256-cbc', key, iv);
    return Buffer.concat([iv, cipher.update(plain), cipher.final()]).toString('base64');
}

function decrypt(text, key) {
    const bytes = Buffer.from(text.toString(), 'base64');
    const cipher = crypto.createDecipheriv('aes-256-cbc', key, bytes.subarray(0, 16));
    return Buffer.concat([cipher.update(bytes.subarray(16)), cipher.final()]);
}

/** The JSON text of a request. */
function openRequest(request, body, keys) {
    const isEncrypted = request.headers['qx-enc-support'] === '2';
    return (isEncrypted ? decrypt(body, keys.request) : body).toString();
}

/** Answers with a text, compressed and encrypted as far as the request said it can undo that. */
function sendAnswer(request, response, text, keys) {
    let body = Buffer.from(text);
    if (request.headers['qx-zip-support']) {
        response.setHeader('qx-response-length', body.length);
        body = zlib.deflateSync(body);
    }
    if (request.headers['qx-enc-support']) {
        response.setHeader('qx-response-enc', 1);
        body = encrypt(body, keys.response);
    }
    response.end(body);
}

/** The parts of a multipart form, in order, as {name, filename, content}. */
function readForm(request, body) {
    const boundary = request.headers['content-type'].split('boundary=')[1];
    const parts = ('\r\n' + body.toString('latin1')).split('\r\n--' + boundary).slice(1, -1);
    return parts.map((part) => {
        const headEnd = part.indexOf('\r\n\r\n');
        const head = part.slice(0, headEnd);
        return {
            name: / name="(.*?)"/.exec(head)?.[1],
            filename: / filename="(.*?)"/.exec(head)?.[1],
            content: Buffer.from(part.slice(headEnd + 4), 'latin1'),
        };
    });
}

module.exports = {readKeys, openRequest, sendAnswer, readForm};
