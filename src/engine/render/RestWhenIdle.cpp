/*
 * Hands its two settings to FramePacing when enabled and withdraws the permission when disabled; a
 * setting changed in between is passed on at the next enabling.
 */
#include "engine/render/RestWhenIdle.h"

#include "engine/content/Fields.h"
#include "engine/platform/FramePacing.h"

namespace Engine {

void RestWhenIdle::Describe(Fields<RestWhenIdle>& fields) {
    fields.Add("FramesPerSecond", &RestWhenIdle::FramesPerSecond);
    fields.Add("AfterSeconds", &RestWhenIdle::AfterSeconds);
}

void RestWhenIdle::OnEnable() { FramePacing::AllowRest(FramesPerSecond, AfterSeconds); }

void RestWhenIdle::OnDisable() { FramePacing::ForbidRest(); }

}  // namespace Engine
