// Runs a site on loopback: over HTTP, over TLS, and as a socket.io 0.9 server.
'use strict';

const {execFileSync} = require('child_process');
const {once} = require('events');
const fs = require('fs');
const http = require('http');
const https = require('https');
const socketIo = require('socket.io');

const LOOPBACK = '127.0.0.1';

/** A key and a self-signed certificate for the loopback address. The key is never stored. */
function makeCertificate() {
    const pem = execFileSync('openssl', [
        'req', '-x509', '-newkey', 'ec', '-pkeyopt', 'ec_paramgen_curve:prime256v1', '-nodes',
        '-days', '30', '-subj', '/CN=Ulvo development', '-addext', `subjectAltName=IP:${LOOPBACK}`,
        '-keyout', '-',
    ], {encoding: 'utf8', stdio: 'pipe'});
    const split = pem.indexOf('-----BEGIN CERTIFICATE');
    return {key: pem.slice(0, split), cert: pem.slice(split)};
}

function withWholeBody(onRequest) {
    return (request, response) => {
        const pieces = [];
        request.on('data', (piece) => pieces.push(piece));
        request.on('end', () => {
            try {
                onRequest(request, response, Buffer.concat(pieces));
            } catch (error) {
                response.writeHead(500).end(error.message);
            }
        });
    };
}

async function listen(server, port = 0) {
    await once(server.listen(port, LOOPBACK), 'listening');
    return server.address().port;
}

/**
 * Serves until standard input closes, so that no server outlives whoever started it. Once all
 * three listen it prints their ports on one line: HTTP, TLS, socket.io.
 *
 * onRequest(request, response, body) answers both HTTP and TLS.
 * setUpSockets(io) is given the socket.io server.
 * certificateFile receives the certificate, for the client's SSL_CERT_FILE.
 * ports may name any of {http, tls, socket}; the others are free ones.
 */
async function serve({onRequest, setUpSockets, certificateFile, ports = {}}) {
    const identity = makeCertificate();
    fs.writeFileSync(certificateFile, identity.cert);

    const socketServer = http.createServer();
    // A client that vanishes would otherwise take the whole server with it.
    socketServer.on('connection', (wire) => wire.on('error', () => {}));
    setUpSockets(socketIo.listen(socketServer, {
        'log level': 0,
        'transports': ['websocket'],
        'browser client': false,
    }));

    const listening = await Promise.all([
        listen(http.createServer(withWholeBody(onRequest)), ports.http),
        listen(https.createServer(identity, withWholeBody(onRequest)), ports.tls),
        listen(socketServer, ports.socket),
    ]);
    console.log(listening.join(' '));
    process.stdin.on('close', () => process.exit()).resume();
}

module.exports = {serve};
