# Tables, texts and skeletons are used as they are written: baking checks that they parse and copies them.
file(GLOB_RECURSE tables CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets
     assets/data/*.json assets/locale/*.json assets/skeletons/*.json)
set(baked_tables)
foreach(table IN LISTS tables)
    add_custom_command(
        OUTPUT ${WOBBLEKIN_BAKED}/${table}
        COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tools/bake/bake_table.py
                ${PROJECT_SOURCE_DIR}/assets/${table} ${WOBBLEKIN_BAKED}/${table}
        DEPENDS assets/${table} tools/bake/bake_table.py
        COMMENT "Baking ${table}")
    list(APPEND baked_tables ${WOBBLEKIN_BAKED}/${table})
endforeach()
add_custom_target(bake_tables DEPENDS ${baked_tables})
