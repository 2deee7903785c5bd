# Copies the typefaces from the system's font packages into resources/fonts/.

set(fonts "")
foreach(font Cabin-SemiBold.otf Cabin-Bold.otf Vollkorn-Black.ttf)
  string(MAKE_C_IDENTIFIER "KESTRUN_FONT_${font}" original)
  find_file(${original} ${font} PATHS /usr/share/fonts PATH_SUFFIXES opentype/cabin truetype/vollkorn REQUIRED)
  set(copy "${KESTRUN_RESOURCES_OUT}/fonts/${font}")
  add_custom_command(OUTPUT "${copy}" DEPENDS "${${original}}" COMMENT "Copying ${font}"
                     COMMAND "${CMAKE_COMMAND}" -E copy "${${original}}" "${copy}")
  list(APPEND fonts "${copy}")
endforeach()

add_custom_target(fonts DEPENDS ${fonts})
add_dependencies(resources fonts)
