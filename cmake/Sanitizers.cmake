# The test configuration runs every test under ASan and UBSan; any report fails the test.
if(PIPPADOON_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
