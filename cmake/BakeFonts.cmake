# The fonts come from the system's packages and are copied under the names of their roles.
set(baked_fonts)
function(bake_font role file)
    find_file(WOBBLEKIN_FONT_${role} ${file} PATHS /usr/share/fonts NO_DEFAULT_PATH REQUIRED
              PATH_SUFFIXES truetype/quicksand truetype/woowa-bm truetype/nanum opentype/lemonada)
    set(baked ${WOBBLEKIN_BAKED}/fonts/${role}.font)
    add_custom_command(
        OUTPUT ${baked}
        COMMAND ${CMAKE_COMMAND} -E copy ${WOBBLEKIN_FONT_${role}} ${baked}
        DEPENDS ${WOBBLEKIN_FONT_${role}}
        COMMENT "Copying ${file}")
    set(baked_fonts ${baked_fonts} ${baked} PARENT_SCOPE)
endfunction()

bake_font(title Lemonada-Bold.otf)
bake_font(body Quicksand-Bold.ttf)
bake_font(korean BMJUA_ttf.ttf)
bake_font(fallback NanumGothicBold.ttf)
add_custom_target(bake_fonts DEPENDS ${baked_fonts})
