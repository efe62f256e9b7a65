#include "platform/render.h"
#include "platform/render/batch.h"
#include "platform/render/texture.h"

void Batch::MarkDrawn(size_t first, size_t last) const {
  for (size_t i = first; i < std::min(last, run_count_); ++i) runs_[i].texture->last_picture = Screen::pictures_drawn();
}
