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

/* The selection requests. The client keeps the answer of the last request
 * and the polynomial switch; the service runs the selection. */

/* 1: the next requests also compute the chosen fan's curves; 0: they do not. */
PROSELECTA2_WS_EXPORT void SetWebserviceCalculatePolynomials(int on);

/* One request: `buffer` (`size` two-byte characters) receives the request's
 * status text, terminated; then the 32 request texts (narrow, zero-
 * terminated; a null text is sent empty). Returns the length of the answer
 * now waiting (GetWebserviceLastResult), -1 when the service does not run or
 * cannot be reached, -2 when it did not answer within 5 s, -3 bad arguments. */
PROSELECTA2_WS_EXPORT int Blackbox(char16_t *buffer, int size,
    const char *a3, const char *a4, const char *a5, const char *a6, const char *a7, const char *a8,
    const char *a9, const char *a10, const char *a11, const char *a12, const char *a13, const char *a14,
    const char *a15, const char *a16, const char *a17, const char *a18, const char *a19, const char *a20,
    const char *a21, const char *a22, const char *a23, const char *a24, const char *a25, const char *a26,
    const char *a27, const char *a28, const char *a29, const char *a30, const char *a31, const char *a32,
    const char *a33, const char *a34);

/* The status text of the last request into `buffer` (`size` two-byte
 * characters), terminated. */
PROSELECTA2_WS_EXPORT void GetWebserviceStatus(char16_t *buffer, int size);

/* The answer text of the last request into `buffer` (`size` bytes): at most
 * size - 1 bytes, always terminated. */
PROSELECTA2_WS_EXPORT void GetWebserviceLastResult(char *buffer, int size);

/* The curves of the fan of the last request sent with polynomials on, into
 * `buffer`: 150 floats (Limits: 20), records of ten values (curve value,
 * c0..c6 of the pressure in Pa over the flow in m3/h, flow from, flow to);
 * unused records are zeros. `flag` must be 1 (flows in m3/h). 0 done, -1 no
 * curves (the buffer gets zeros), -3 bad arguments (nothing written). */
PROSELECTA2_WS_EXPORT int GetWebserviceGraphRpm(float *buffer, int flag);
PROSELECTA2_WS_EXPORT int GetWebserviceGraphEta(float *buffer, int flag);
PROSELECTA2_WS_EXPORT int GetWebserviceGraphPower(float *buffer, int flag);
PROSELECTA2_WS_EXPORT int GetWebserviceGraphSound(float *buffer, int flag);
PROSELECTA2_WS_EXPORT int GetWebserviceGraphLimits(float *buffer, int flag);

#ifdef __cplusplus
}
#endif

#endif
