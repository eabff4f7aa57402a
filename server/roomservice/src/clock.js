// The room service's clock: milliseconds of the machine's clock, kept within a signed 32-bit
// integer as the client reads it.
'use strict';

function serverTime() {
  return Date.now() % 2147483648;
}

module.exports = { serverTime };
