// The page's web requests are the browser's (web/WebRequest.cpp): there is no process to start.
