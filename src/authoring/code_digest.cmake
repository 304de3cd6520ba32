# Writes OUT, a source file that holds a digest of this folder's code. It is part of every cache key, so
# that nothing made by an older builder is taken for new.
file(GLOB_RECURSE code ${CMAKE_CURRENT_LIST_DIR}/*.cpp ${CMAKE_CURRENT_LIST_DIR}/*.h)
foreach(file ${code})
  file(SHA256 ${file} digest)
  string(SHA256 all "${all}${digest}")
endforeach()
file(WRITE ${OUT} "#include <string_view>
namespace lyrabee::authoring { extern const std::string_view kCodeDigest = \"${all}\"; }
")
