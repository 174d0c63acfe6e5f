#ifndef ROTOR_CPQ_H
#define ROTOR_CPQ_H

#define ROTOR_CPQ_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

/* Rates one large rotary wheel (see README.md for the blocks).
 * (i) inTexts: 10 texts of 50 bytes (text 0: model text); inValues: 70 values
 * (o) outValues: 100 values; outTexts: 10 texts of 70 bytes (text 0: type text)
 * Returns 1 rated, 0 not rated (inputs outside what the model covers). */
ROTOR_CPQ_API int ROTOR_CPQ_CALCULATION_VERIFICATION(char **inTexts, double *inValues, double *outValues,
                                                     char **outTexts);

/* Version text of the stand-in ("a.b.c.d"), read by Zolva's version listing. */
ROTOR_CPQ_API const char *ZolvaLibraryVersion(void);

#ifdef __cplusplus
}
#endif

#endif
