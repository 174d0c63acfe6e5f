# lld links a program out of the large static libraries in a fifth of the
# time ld.bfd takes, and every test program links them all.
option(ZOLVA_LLD "Link the programs and shared libraries with lld when the compiler can" ON)
if(ZOLVA_LLD)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=lld ZOLVA_HAS_LLD)
endif()

# Compiler and build settings every Zolva target shares.
function(zolva_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(ZOLVA_WARN_ERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  get_target_property(_type ${target} TYPE)
  if(ZOLVA_LLD AND ZOLVA_HAS_LLD AND _type MATCHES "^(EXECUTABLE|SHARED_LIBRARY|MODULE_LIBRARY)$")
    target_link_options(${target} PRIVATE -fuse-ld=lld)
  endif()
  # Accented Italian texts never pass through an implicit const char* conversion.
  target_compile_definitions(${target} PRIVATE
    QT_NO_CAST_TO_ASCII QT_RESTRICTED_CAST_FROM_ASCII QT_NO_FOREACH
    QT_DISABLE_DEPRECATED_UP_TO=0x050F00)
endfunction()

# Shared libraries export only what their headers mark.
function(zolva_hidden_visibility target)
  set_target_properties(${target} PROPERTIES
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
endfunction()

if(ZOLVA_SANITIZE)
  # The suppliers' result records are packed (their byte layout is the
  # libraries' interface), so their doubles sit at odd offsets: x86 reads
  # them fine, and the alignment check would stop at every one.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize=alignment -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
