# The program looks for its assets in ../share/wobblekin from its own folder, so an installation can be moved.
install(TARGETS wobblekin DESTINATION bin)
install(DIRECTORY ${WOBBLEKIN_BAKED}/ DESTINATION share/wobblekin PATTERN sources.json EXCLUDE)
install(FILES packaging/wobblekin.desktop DESTINATION share/applications)
install(FILES packaging/wobblekin.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${WOBBLEKIN_BAKED}/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME wobblekin.png)

# The baked assets hold these packages' fonts, flags and instrument sounds, so their licences go along.
foreach(package fonts-lemonada fonts-nanum fonts-quicksand fonts-woowa-bm iso-flags-svg
                musescore-general-soundfont-small)
    install(FILES /usr/share/doc/${package}/copyright DESTINATION share/doc/wobblekin/licences RENAME ${package}.txt)
endforeach()
