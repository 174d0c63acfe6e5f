#ifndef PROSELECTA2_WS_H
#define PROSELECTA2_WS_H

/* Stand-in of the fan supplier's selection web-service library.
 *
 * The service is the program ProSelecta2_webservice. A running service
 * holds an exclusive flock() on its pid file,
 *   $XDG_RUNTIME_DIR/proselecta2_ws/service.pid   (else /tmp/proselecta2_ws-<uid>/),
 * so "running" is what the operating system says, never a file that merely
 * exists: a crashed service leaves a stale file that reads as not running.
 *
 * The environment variable PROSELECTA2_WS_NO_SPAWN=1 makes StartWebservice
 * start nothing (tests). */

#if defined(PROSELECTA2_WS_BUILD)
#define PROSELECTA2_WS_EXPORT __attribute__((visibility("default")))
#else
#define PROSELECTA2_WS_EXPORT
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* 1 while the service runs, 0 otherwise. */
PROSELECTA2_WS_EXPORT int IsWebserviceRunning(void);

/* Starts the service program `exePath` under `serviceName`; `flag` 1 starts
 * it in the background. Returns once the service holds its pid file:
 * 0 started or already running, -1 bad arguments, -2 the program could not
 * be started, -3 it did not come up. */
PROSELECTA2_WS_EXPORT int StartWebservice(const char *exePath, const char *serviceName, int flag);

/* The pid file's path (NUL-terminated into buf); 0 when it fits, -1 not. */
PROSELECTA2_WS_EXPORT int ProSelecta2PidFile(char *buf, int size);

/* Ours, beside the supplier's two calls, so that a program can end the
 * service it started and no other. */

/* The pid of the running service (the holder of the pid file's lock), 0
 * when none runs. */
PROSELECTA2_WS_EXPORT int ProSelecta2ServicePid(void);

/* Ends the service when the running one is `pid`: SIGTERM, then waits up to
 * five seconds for it to let its lock go. 0 ended, or no service of that pid
 * runs; -1 bad pid; -2 it is still running. */
PROSELECTA2_WS_EXPORT int StopWebservice(int pid);

#ifdef __cplusplus
}
#endif

#endif
