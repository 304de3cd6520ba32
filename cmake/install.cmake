# `cmake --install build/release [--prefix DIR]`: the three programs, their data, a desktop entry and an icon.
# The programs find their data beside their own folder, so the installed tree may be moved.

install(TARGETS lyrabee lyrabee-server lyrabee-course DESTINATION bin)

# What the build made, and then what the build folder only links to.
install(DIRECTORY ${LYRABEE_SHARE_DIR} DESTINATION share REGEX "/lyrabee/(assets|course|fonts|icons)$" EXCLUDE)
install(DIRECTORY assets course DESTINATION share/lyrabee)
install(FILES ${LYRABEE_FONT} DESTINATION share/lyrabee/fonts RENAME Jua.ttf)
foreach(set ${LYRABEE_ICON_SETS})
  install(FILES node_modules/@iconify-json/${set}/icons.json DESTINATION share/lyrabee/icons RENAME ${set}.json)
endforeach()

install(FILES docs/third-party.md DESTINATION share/doc/lyrabee)
install(FILES assets/app/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME lyrabee.svg)
install(FILES assets/app/lyrabee.desktop DESTINATION share/applications)
