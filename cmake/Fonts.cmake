# The fonts come from Debian packages, and the game is told where they are.
function(dorvent_font variable file package)
  find_file(${variable} ${file} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
    PATHS /usr/share/fonts /usr/local/share/fonts
    PATH_SUFFIXES opentype/mplus truetype/comfortaa truetype/noto truetype/wqy)
  if(NOT ${variable})
    message(FATAL_ERROR "The font ${file} is missing: install ${package}.")
  endif()
  set_property(SOURCE ${PROJECT_SOURCE_DIR}/src/engine/text/fonts.cpp APPEND
    PROPERTY COMPILE_DEFINITIONS ${variable}="${${variable}}")
endfunction()

dorvent_font(DORVENT_FONT_MAIN Mplus1-Black.otf fonts-mplus)
dorvent_font(DORVENT_FONT_CYRILLIC Comfortaa-Bold.ttf fonts-comfortaa)
dorvent_font(DORVENT_FONT_EMOJI NotoColorEmoji.ttf fonts-noto-color-emoji)
dorvent_font(DORVENT_FONT_JAPANESE Mplus1-Bold.otf fonts-mplus)
dorvent_font(DORVENT_FONT_ASIAN wqy-microhei.ttc fonts-wqy-microhei)
