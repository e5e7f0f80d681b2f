# Bakes every source under assets/audio/ to Ogg Vorbis and lists the clips' lengths in index.json.

# The distribution's interpreter comes first, since that is the one its numpy package is installed for.
find_program(WOBBLEKIN_AUDIO_PYTHON python3 HINTS /usr/bin REQUIRED)

function(wobblekin_bake_audio)
  set(source_dir "${PROJECT_SOURCE_DIR}/assets/audio")
  set(output_dir "${WOBBLEKIN_BAKED}/audio")
  set(tool "${PROJECT_SOURCE_DIR}/tools/bake/bake_audio.py")
  file(GLOB modules CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tools/bake/audio/*.py")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${source_dir}" "${source_dir}/*.abc" "${source_dir}/*.sfx")

  set(clips)
  foreach(source IN LISTS sources)
    cmake_path(REPLACE_EXTENSION source ".ogg" OUTPUT_VARIABLE clip)
    add_custom_command(
      OUTPUT "${output_dir}/${clip}"
      COMMAND "${WOBBLEKIN_AUDIO_PYTHON}" "${tool}" "${source_dir}/${source}" "${output_dir}/${clip}"
      DEPENDS "${source_dir}/${source}" "${tool}" ${modules}
      COMMENT "Baking audio/${clip}"
      VERBATIM)
    list(APPEND clips "${output_dir}/${clip}")
  endforeach()

  add_custom_command(
    OUTPUT "${output_dir}/index.json"
    COMMAND "${WOBBLEKIN_AUDIO_PYTHON}" "${tool}" --index "${output_dir}/index.json" ${clips}
    DEPENDS ${clips}
    COMMENT "Listing audio clips"
    VERBATIM)
  add_custom_target(bake_audio ALL DEPENDS "${output_dir}/index.json")
endfunction()

wobblekin_bake_audio()
