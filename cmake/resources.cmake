# The programs look for their data in ../share/lyrabee, seen from where they stand. In a build folder
# that is a set of links into the checkout, so a redrawn picture shows without building again.

set(LYRABEE_SHARE_DIR ${PROJECT_BINARY_DIR}/share/lyrabee)
set(LYRABEE_FONT node_modules/@expo-google-fonts/jua/400Regular/Jua_400Regular.ttf)
set(LYRABEE_ICON_SETS noto mingcute)
file(MAKE_DIRECTORY ${LYRABEE_SHARE_DIR}/fonts ${LYRABEE_SHARE_DIR}/icons)

function(lyrabee_resource source name)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${source} ${LYRABEE_SHARE_DIR}/${name} SYMBOLIC)
endfunction()

lyrabee_resource(assets assets)
lyrabee_resource(course course)
lyrabee_resource(${LYRABEE_FONT} fonts/Jua.ttf)
foreach(set ${LYRABEE_ICON_SETS})
  lyrabee_resource(node_modules/@iconify-json/${set}/icons.json icons/${set}.json)
endforeach()
