// The sample game's server: its API, which takes encrypted requests only, and its notices.
//
//     node sample_site.js CERTIFICATE_FILE [API_PORT]
'use strict';

const {readKeys, openRequest, sendAnswer} = require('./game_api');
const {serve} = require('./serve');

const keys = readKeys();
let sockets;

const methods = {
    'session.open': () => {
        const {address, port} = sockets.server.address();
        return {host: address, port};
    },
    'chest.open': ({name}) => ({greeting: `Well met, ${name || 'stranger'}!`, gold: 500}),
};

function onRequest(request, response, body) {
    if (request.headers['qx-enc-support'] !== '2') return response.writeHead(403).end();
    const {m: method, p: parameters} = JSON.parse(openRequest(request, body, keys));
    if (!Object.hasOwn(methods, method)) return response.writeHead(404).end();
    sendAnswer(request, response, JSON.stringify(methods[method](parameters)), keys);
}

function setUpSockets(io) {
    sockets = io;
    io.sockets.on('connection', (socket) => {
        socket.emit('notice', 'Welcome back! A royal gift awaits you.');
    });
}

const [certificateFile, apiPort = 0] = process.argv.slice(2);
serve({onRequest, setUpSockets, certificateFile, ports: {http: Number(apiPort)}});
