# Compiler settings every Zolva target shares.
function(zolva_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(ZOLVA_WARN_ERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  get_target_property(_type ${target} TYPE)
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
