// The servers a test needs, started on free loopback ports and stopped by their process ids:
// korvo-server (the back end whose sessions the room service checks; KORVO_SERVER names the
// binary, by default the sanitizer build's), the room service itself and, for its scale-out,
// Debian's redis-server.
'use strict';

const { spawn } = require('node:child_process');
const crypto = require('node:crypto');
const fs = require('node:fs');
const net = require('node:net');
const os = require('node:os');
const path = require('node:path');
const { before, after } = require('node:test');

const repository = path.resolve(__dirname, '../../../..');
const korvoServer = process.env.KORVO_SERVER || path.join(repository, 'build/test/tools/localserver/korvo-server');
// The master database the back end's rules read: the one built beside that binary, unless
// KORVO_MASTER_DATA names another.
const masterData = process.env.KORVO_MASTER_DATA ||
  path.resolve(path.dirname(korvoServer), '../../content/korvo-master-data.client.sqlite');
const startDeadlineMs = 20000;

// Runs the command until its output holds a line matching pattern; resolves with the match.
function startProcess(command, args, pattern, env) {
  const child = spawn(command, args, { env: { ...process.env, ...env }, stdio: ['ignore', 'pipe', 'pipe'] });
  let output = '';
  const ready = new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`${command} did not start: ${output}`)), startDeadlineMs);
    const look = (chunk) => {
      output += chunk;
      const match = output.match(pattern);
      if (match) {
        clearTimeout(timer);
        resolve(match);
      }
    };
    child.stdout.on('data', look);
    child.stderr.on('data', (chunk) => { output += chunk; });
    child.on('exit', (code) => {
      clearTimeout(timer);
      reject(new Error(`${command} exited with ${code}: ${output}`));
    });
    child.on('error', (error) => {
      clearTimeout(timer);
      reject(new Error(`${command} could not run: ${error.message}`));
    });
  });
  return { child, ready, output: () => output };
}

function stopProcess(child) {
  if (child.exitCode !== null || child.signalCode !== null) return Promise.resolve();
  return new Promise((resolve) => {
    child.once('exit', resolve);
    process.kill(child.pid, 'SIGTERM');
  });
}

async function startBackend() {
  if (!fs.existsSync(korvoServer)) {
    throw new Error(`korvo-server is missing at ${korvoServer}: build it (make test) or set KORVO_SERVER`);
  }
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'roomservice-test-'));
  fs.mkdirSync(path.join(folder, 'content'));
  const token = crypto.randomBytes(16).toString('hex');
  const started = startProcess(korvoServer,
    ['--content', path.join(folder, 'content'), '--backend-data', path.join(folder, 'backend'),
      '--master-data', masterData],
    /backend listening on 127\.0\.0\.1:(\d+)/, { KORVO_SERVER_TOKEN: token });
  const match = await started.ready;
  const port = Number(match[1]);
  return {
    port,
    sessionUrl: `http://127.0.0.1:${port}/roomservice/session`,
    log: started.output,
    async stop() {
      await stopProcess(started.child);
      fs.rmSync(folder, { recursive: true, force: true });
    },
  };
}

// A new account's user id and session token, through the back end's account login.
async function login(backend, deviceId) {
  const keyPem = fs.readFileSync(path.join(repository, 'content/localserver/login_private_key.pem'));
  const plain = Buffer.from(JSON.stringify({ id: deviceId, timestamp: Math.floor(Date.now() / 1000) }));
  const sealed = crypto.publicEncrypt({ key: crypto.createPublicKey(keyPem), padding: crypto.constants.RSA_PKCS1_PADDING }, plain);
  const response = await fetch(`http://127.0.0.1:${backend.port}/api/AccountLogin`, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify({ authToken: sealed.toString('base64') }),
  });
  const answer = await response.json();
  if (!answer.data || !answer.data.sessionToken) throw new Error(`login refused: ${JSON.stringify(answer)}`);
  return { userId: answer.data.userId, sessionToken: answer.data.sessionToken };
}

// extra: more options of the room service (e.g. ['--redis', url]).
async function startRoomService(sessionUrl, extra = []) {
  const started = startProcess(process.execPath,
    [path.join(repository, 'server/roomservice/src/main.js'), '--session-url', sessionUrl, ...extra],
    /roomservice listening on 127\.0\.0\.1:(\d+)/, {});
  const match = await started.ready;
  return {
    port: Number(match[1]),
    child: started.child,
    log: started.output,
    stop: () => stopProcess(started.child),
  };
}

function freePort() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer();
    probe.once('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// Debian's redis-server on a free loopback port, keeping nothing on disk. Without the program the
// start fails naming it.
async function startRedis() {
  const port = await freePort();
  const started = startProcess('redis-server',
    ['--port', String(port), '--bind', '127.0.0.1', '--save', '', '--appendonly', 'no'],
    /Ready to accept connections/, {});
  try {
    await started.ready;
  } catch (error) {
    throw new Error(`redis-server (scripts/install-deps.sh installs it): ${error.message}`);
  }
  return { url: `redis://127.0.0.1:${port}`, stop: () => stopProcess(started.child) };
}

// The servers of one test file: korvo-server and the room service started before its first test
// with `count` new users logged in (device ids from `devicePrefix`), all stopped after its last.
// The returned object is filled in before the first test runs.
function useServices(count, devicePrefix) {
  const services = { backend: null, service: null, users: [] };
  before(async () => {
    services.backend = await startBackend();
    services.service = await startRoomService(services.backend.sessionUrl);
    for (let i = 0; i < count; i++) {
      services.users.push(await login(services.backend, `${devicePrefix}-${process.pid}-${i}`));
    }
  });
  after(async () => {
    if (services.service) await services.service.stop();
    if (services.backend) await services.backend.stop();
  });
  return services;
}

module.exports = { startBackend, startRoomService, startRedis, login, useServices };
