// The engine tests' loopback HTTP server, built into the game tests too (for the version check).
#include "engine/net/LoopbackHttpServer.cpp"
