add_custom_command(
    OUTPUT ${WOBBLEKIN_BAKED}/icon.png
    COMMAND rsvg-convert --width 256 --output ${WOBBLEKIN_BAKED}/icon.png ${PROJECT_SOURCE_DIR}/packaging/wobblekin.svg
    DEPENDS packaging/wobblekin.svg
    COMMENT "Baking the window's icon")
add_custom_target(bake_icon DEPENDS ${WOBBLEKIN_BAKED}/icon.png)
