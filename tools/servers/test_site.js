// What the tests talk to: node test_site.js CERTIFICATE_FILE. See tests/support/servers.h.
'use strict';

const {Readable} = require('stream');
const zlib = require('zlib');
const {readKeys, openRequest, sendAnswer, readForm} = require('./game_api');
const {serve} = require('./serve');

const keys = readKeys();

// What the server saw, as texts. /seen hands out the oldest, and waits while there is none.
const sightings = [];
const askers = [];

function handOutSightings() {
    while (sightings.length && askers.length) askers.shift().end(sightings.shift());
}

function note(...lines) {
    sightings.push(lines.join('\n'));
    handOutSightings();
}

/** Notes the request line, the headers as they were spelt, an empty line and the content. */
function noteRequest(request, ...content) {
    const raw = request.rawHeaders;
    const headers = raw.flatMap((name, place) => place % 2 ? [] : `${name}: ${raw[place + 1]}`);
    note(`${request.method} ${request.url}`, ...headers, '', ...content);
}

function* megabytes(count) {
    const megabyte = Buffer.alloc(1 << 20, 'x');
    while (count-- > 0) yield megabyte;
}

const routes = {
    '/seen'({response}) {
        askers.push(response);
        handOutSightings();
    },
    '/api'({request, response, body}) {
        const json = openRequest(request, body, keys);
        noteRequest(request, json);
        sendAnswer(request, response, `{"echo":${json}}`, keys);
    },
    '/form'({request, response, body}) {
        const describe = ({name, filename, content}) =>
            `${name}${filename ? `[${filename}]` : ''}=${content}`;
        noteRequest(request, ...readForm(request, body).map(describe));
        response.end('thanks');
    },
    '/file'({request, response}) {
        noteRequest(request);
        response.setHeader('Content-Encoding', 'gzip').end(zlib.gzipSync('new content'));
    },
    '/handshake'({request, response, body, argument}) {
        noteRequest(request, body);
        response.end(argument);
    },
    '/text': ({response, argument}) => response.end(argument),
    '/status': ({response, argument}) => response.writeHead(Number(argument)).end('error page'),
    '/redirect': ({response, argument}) => response.writeHead(302, {Location: argument}).end('go'),
    '/loop': ({response}) => response.writeHead(302, {Location: '/loop'}).end(),
    '/megabytes': ({response, argument}) => Readable.from(megabytes(argument)).pipe(response),
    '/cut'({response}) {
        response.writeHead(200, {'Content-Length': 100}).write('half', () => response.destroy());
    },
    '/stall'({response}) {
        response.writeHead(200).write('half', () => note('stalling'));
    },
};

function onRequest(request, response, body) {
    const {pathname, search} = new URL(request.url, 'http://site');
    const route = routes[pathname];
    if (!route) return response.writeHead(404).end();
    route({request, response, body, argument: decodeURIComponent(search.slice(1))});
}

/** socket.io hides the status of a websocket's close frame, so it is read off the wire. */
function noteCloseStatus(bytes) {
    const frame = bytes.subarray(-8);
    if (frame.length < 8 || frame[0] !== 0x88 || frame[1] !== 0x82) return;
    note(`close ${frame.readUInt16BE(2) ^ frame.readUInt16BE(6)}`);
}

function setUpSockets(io) {
    io.set('heartbeat interval', 0.1);
    io.sockets.on('connection', (socket) => {
        const transport = io.transports[socket.id];
        const wire = transport.socket;
        const shortFrame = (head, text) => Buffer.from([head, text.length, ...Buffer.from(text)]);

        socket.on('message', (message) => {
            (typeof message === 'string' ? socket : socket.json).send(message);
        });
        socket.on('echo', (value) => socket.emit('echo', value));
        socket.on('double', (number, acknowledge) => acknowledge(2 * number));
        socket.on('note', note);
        socket.on('note upgrade', () => noteRequest(transport.req));
        socket.on('note close', () => wire.prependListener('data', noteCloseStatus));
        socket.on('hurry', (seconds) => io.set('heartbeat timeout', seconds));
        socket.on('flood', (size) => socket.send('x'.repeat(size)));
        socket.on('raw', (frame) => transport.write(frame));
        socket.on('fragments', (first, last) => {
            wire.write(Buffer.concat([shortFrame(0x01, first), shortFrame(0x80, last)]));
        });
        socket.on('kick', () => socket.disconnect());
        socket.on('drop', () => wire.destroy());
        socket.on('refuse', () => transport.error('client not handshaken', 'reconnect'));
    });
}

serve({onRequest, setUpSockets, certificateFile: process.argv[2]});
