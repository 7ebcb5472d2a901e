#pragma once
#include <string>

#include "engine/Math.h"
#include "engine/Template.h"

/// What a template looks like without making a copy of it (a display shows the picture of a
/// weapon or a bullet; a copy made at a given placement keeps the template's own turn).
namespace engine::TemplateLook {

struct Picture {
    std::string sprite;  ///< "" when the template draws no sprite (or does not exist)
    Color color{};
};

/// The sprite and colour of the template's own SpriteRenderer.
Picture PictureOf(const TemplateRef& tmpl);
/// The template's own rotation (identity when it has none or does not exist).
Quat RotationOf(const TemplateRef& tmpl);

}  // namespace engine::TemplateLook
