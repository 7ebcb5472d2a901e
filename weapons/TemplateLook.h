#pragma once
#include <string>

#include "engine/Math.h"
#include "engine/Template.h"

/// What a template looks like without making a copy of it: the picture of a weapon or a bullet
/// for the weapon display, and the rotation a weapon is made with.
namespace TemplateLook {

struct Picture {
    std::string sprite;  ///< "" when the template draws no sprite (or does not exist)
    engine::Color color{};
};

/// The sprite and colour of the template's own SpriteRenderer.
Picture PictureOf(const engine::TemplateRef& tmpl);
/// The template's own rotation (identity when it has none or does not exist).
engine::Quat RotationOf(const engine::TemplateRef& tmpl);

}  // namespace TemplateLook
