// Logs a device in at korvo-server's back end and prints {"userId", "sessionToken"} as one JSON
// line: the credentials of a room-service join, for the client's tests and the co-op scripts.
//   node tools/login.js BACKEND_PORT DEVICE_ID
'use strict';

const { login } = require('../test/support/services');

const [port, deviceId] = process.argv.slice(2);
if (!port || !deviceId) {
  console.error('usage: node tools/login.js BACKEND_PORT DEVICE_ID');
  process.exit(2);
}
login({ port: Number(port) }, deviceId).then((credentials) => {
  console.log(JSON.stringify(credentials));
}).catch((error) => {
  console.error(`login failed: ${error.message}`);
  process.exit(1);
});
