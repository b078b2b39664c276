// Compiled as a game script: must not compile, although curl's header sits on the system's
// include path: scripts reach the network only through the engine's services.
#include <curl/curl.h>

int layeringProbe() { return CURLE_OK; }
