// A room member in a process of its own, so that a test can freeze it (SIGSTOP):
//   node member.js PORT ROOM_ID USER_ID   (the session token on standard input)
// Prints "joined ACTOR" once in the room.
'use strict';

const { TestClient, readSnapshot } = require('./client');

async function main() {
  const [port, roomId, userId] = process.argv.slice(2);
  let sessionToken = '';
  for await (const chunk of process.stdin) sessionToken += chunk;
  const client = new TestClient(Number(port), { userId, sessionToken: sessionToken.trim() });
  await client.join('joinById', roomId);
  const snapshot = readSnapshot((await client.next('j')).body);
  console.log(`joined ${snapshot.actor}`);
}

main().catch((error) => {
  console.error(error.message);
  process.exit(1);
});
