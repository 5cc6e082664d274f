# Copies FROM to TO when nothing stands at TO: a file, a folder or a link
# (even one that leads nowhere) that stands there is kept as it is.
#   cmake -DFROM=<file> -DTO=<file> -P copy_when_missing.cmake
if(NOT EXISTS "${TO}" AND NOT IS_SYMLINK "${TO}")
  configure_file("${FROM}" "${TO}" COPYONLY)
endif()
