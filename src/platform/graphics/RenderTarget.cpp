/*
 * Attaches a texture to a framebuffer object, and sends GL's drawing there by keeping that object
 * bound for as long as a Drawing lives.
 */
#include "platform/graphics/RenderTarget.h"

#include <array>
#include <cstdint>
#include <stdexcept>

#include <GLES2/gl2.h>
#include <fmt/format.h>

namespace platform {

RenderTarget::RenderTarget(int width, int height) : texture_(width, height) {
  GLint before = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &before);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.id_, 0);
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  // Put back before the status is judged, so that a throw too leaves the caller's binding as it
  // was.
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(before));
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    // No destructor runs for an object whose constructor throws; texture_, already built, is still
    // destroyed.
    glDeleteFramebuffers(1, &framebuffer_);
    throw std::runtime_error(fmt::format("the GPU cannot draw into a texture of {} x {}", width, height));
  }
}

RenderTarget::~RenderTarget() { glDeleteFramebuffers(1, &framebuffer_); }

void RenderTarget::finish() const {
  // Reading a pixel back waits for every draw before it.
  const Drawing drawing(*this);
  std::array<std::uint8_t, 4> pixel{};
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
}

RenderTarget::Drawing::Drawing(const RenderTarget& target) {
  // Drawings may nest if they end in reverse order: one on B begun within one on A gives way to A
  // again.
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &before_);
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer_);
}

RenderTarget::Drawing::~Drawing() { glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(before_)); }

}  // namespace platform
