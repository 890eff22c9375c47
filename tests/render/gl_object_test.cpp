/*
 * Checks that the move-only GL wrappers delete their name exactly when the last owner lets go. One
 * templated routine runs for buffers, vertex arrays and textures, asking GL itself through glIs*
 * whether a name is still alive, so it needs a current context.
 */
#include "render/gl_object.hpp"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <utility>

#include "render/gl_fixture.hpp"

namespace render::testing {
namespace {

class GlObjectTest : public GlFixture {
 protected:
  void SetUp() override {
    open(1, 1);
    // gl_ is still null if open skipped or failed.
    if (gl_) gl_->bind();
  }
};

// Declared without a body, so another object type needs its own specialisation here and its own
// bind_once.
template <class Object>
bool exists(unsigned name);
template <>
bool exists<GlBuffer>(unsigned name) {
  return glIsBuffer(name) == GL_TRUE;
}
template <>
bool exists<GlVertexArray>(unsigned name) {
  return glIsVertexArray(name) == GL_TRUE;
}
template <>
bool exists<GlTexture>(unsigned name) {
  return glIsTexture(name) == GL_TRUE;
}

// A generated name only becomes an object once bound.
void bind_once(const GlBuffer& buffer) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer.id());
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}
void bind_once(const GlVertexArray& vertex_array) {
  glBindVertexArray(vertex_array.id());
  glBindVertexArray(0);
}
void bind_once(const GlTexture& texture) {
  glBindTexture(GL_TEXTURE_2D, texture.id());
  glBindTexture(GL_TEXTURE_2D, 0);
}

// Follows one name through move construction, move assignment and destruction, checking after each
// step that it lives on or is gone.
template <class Object>
void expect_one_owner_deletes_once() {
  auto first = Object::generate();
  bind_once(first);
  const unsigned name = first.id();
  ASSERT_TRUE(exists<Object>(name));

  Object moved = std::move(first);
  // The source must give up its name, or its destructor would delete the object moved now owns.
  EXPECT_EQ(first.id(), 0u);
  EXPECT_EQ(moved.id(), name);
  EXPECT_TRUE(exists<Object>(name));

  // Given a live name of its own, so the assignment has something to delete.
  Object replaced = Object::generate();
  bind_once(replaced);
  const unsigned replaced_name = replaced.id();
  replaced = std::move(moved);
  EXPECT_EQ(replaced.id(), name);
  EXPECT_TRUE(exists<Object>(name));
  EXPECT_FALSE(exists<Object>(replaced_name)) << "the overwritten name leaked";

  { const Object gone = std::move(replaced); }
  EXPECT_FALSE(exists<Object>(name)) << "the last owner did not delete it";
}

TEST_P(GlObjectTest, OnlyTheLastOwnerOfABufferDeletesIt) { expect_one_owner_deletes_once<GlBuffer>(); }
TEST_P(GlObjectTest, OnlyTheLastOwnerOfAVertexArrayDeletesIt) { expect_one_owner_deletes_once<GlVertexArray>(); }
TEST_P(GlObjectTest, OnlyTheLastOwnerOfATextureDeletesIt) { expect_one_owner_deletes_once<GlTexture>(); }

INSTANTIATE_TEST_SUITE_P(Apis, GlObjectTest, ::testing::ValuesIn(k_both_apis), api_test_name);

}  // namespace
}  // namespace render::testing
