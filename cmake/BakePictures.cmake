# The script runs at every build and finds what changed by itself, so new art needs no new configuration.
set(WOBBLEKIN_FLAGS /usr/share/iso-flags-svg/country-4x3 CACHE PATH "The folder of country flags")
add_custom_target(bake_pictures
    COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tools/bake/bake_pictures.py
            --flags ${WOBBLEKIN_FLAGS} ${WOBBLEKIN_BAKED}/pictures
    COMMENT "Baking pictures")
