# Fails when the library exports anything of its internal namespace.
execute_process(COMMAND ${NM} -D --defined-only --demangle ${LIBRARY}
  OUTPUT_VARIABLE symbols RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cannot list the symbols of ${LIBRARY}")
endif()
if(NOT symbols MATCHES " T SeleRota\n")
  message(FATAL_ERROR "SeleRota is not exported by ${LIBRARY}")
endif()
string(REGEX MATCHALL "[^\n]*turbelo::[^\n]*" leaked "${symbols}")
if(leaked)
  message(FATAL_ERROR "internal symbols exported:\n${leaked}")
endif()
