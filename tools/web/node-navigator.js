// The web's test program runs under node, which has no navigator before version 21: SDL asks it
// for the player's languages, as a browser would answer.
if (typeof navigator === 'undefined') globalThis.navigator = { languages: ['en-US'] };
