/*
 * Holds the two GLSL stages that MeshPass compiles, with the same defines before each so that
 * outputs and inputs match. The vertex stage places a point with the three matrix rows, then works
 * out its light in shade, its added sunlight, its depth and how far its normal is from the
 * highlight's direction. Normals are divided by the squared scale of each axis before they are
 * turned: at a scale of 2, a quarter times 2 leaves the half that uneven scaling needs. The
 * fragment stage combines these values with shadow, texture, highlight and fog.
 */
#pragma once

#include <string_view>

#include "engine/namespace.h"

namespace dorvent::engine {

// Pixels are what a weak device runs out of, so light is worked out at the vertices, once in shade
// and once in sun, and a pixel only chooses between the two. SHADOWED and SOFT are defined only for
// the meshes that need them; a texture and a highlight are chosen by uniforms, which costs less
// than a program of its own for each, since every program is compiled and kept by the driver.

inline constexpr std::string_view kMeshVertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in mat3x4 rows;
layout(location = 7) in vec4 tint;

uniform mat4 viewProjection;
uniform vec3 eye;
uniform vec3 toSun;
uniform vec3 sun;
uniform vec3 fromAbove;
uniform vec3 fromBelow;
uniform vec4 depthPlane;  // Gives a point's depth ahead of the eye.
uniform vec2 textureOffset;
uniform mat4 toShadowMap;
uniform float shadowLift;

// Packed four to a vector, since a software renderer works out each vector for every triangle.
out vec4 shadeAndDepth;
out vec4 sunlitAndAlpha;
out vec4 textureAtAndOffHighlight;  // And the last of offHighlight in shadowAt.w, or alone.
#ifdef SHADOWED
out vec4 shadowAt;
#else
out float offHighlightZ;
#endif

void main() {
  vec4 world = vec4(position * rows, 1.0);
  gl_Position = viewProjection * world;

  mat3 turn = mat3(rows);
  vec3 squaredScale = turn[0] * turn[0] + turn[1] * turn[1] + turn[2] * turn[2];
  vec3 facing = normalize((normal / squaredScale) * turn);
  float toward = max(dot(facing, toSun), 0.0);
  vec4 albedo = color * tint;
  shadeAndDepth = vec4(albedo.rgb * mix(fromBelow, fromAbove, facing.y * 0.5 + 0.5),
                       dot(depthPlane, world));
  sunlitAndAlpha = vec4(albedo.rgb * sun * toward * (1.4 - 0.4 * toward), albedo.a);
  vec3 offHighlight = facing - normalize(toSun + normalize(eye - world.xyz));
  textureAtAndOffHighlight = vec4(uv + textureOffset, offHighlight.xy);
#ifdef SHADOWED
  shadowAt = vec4((toShadowMap * (world + vec4(facing * shadowLift, 0.0))).xyz, offHighlight.z);
#else
  offHighlightZ = offHighlight.z;
#endif
})";

// Sunshine takes the larger of the shadow test and the fade ramp, so shadows vanish with distance:
// for a ramp from 40 to 50, a point at depth 45 keeps at least half its sun. SOFT averages four
// samples on a slightly turned cross. Dividing a texel by its alpha undoes premultiplied colour,
// with a floor that avoids division by zero. The highlight is a fourth power that reaches zero
// away from its centre, and shadow dims it too. Emission is added before the fog, which therefore
// hides it, and the result is premultiplied by its coverage.
inline constexpr std::string_view kMeshFragmentShader = R"(
uniform vec3 emission;
uniform vec3 fogColor;
uniform vec2 fogRamp;   // The fog at a depth d is clamped d * x + y.
uniform vec2 coverage;  // The opacity is x times the surface's alpha, plus y.
uniform float hiding;   // 0 where the surface only adds light.

uniform bool textured;
uniform mediump sampler2D picture;
uniform vec2 highlight;  // Tightness and strength, which is 0 on a matte surface.

in vec4 shadeAndDepth;
in vec4 sunlitAndAlpha;
in vec4 textureAtAndOffHighlight;
#ifdef SHADOWED
uniform highp sampler2DShadow shadowMap;
uniform float shadowSpread;
uniform vec2 shadowFadeRamp;  // Shadows fade by d * x + y.
in vec4 shadowAt;
#else
in float offHighlightZ;
#endif
out vec4 result;

float Sunshine() {
#ifdef SHADOWED
  vec3 at = shadowAt.xyz;
#ifdef SOFT
  vec3 a = vec3(shadowSpread, 0.4 * shadowSpread, 0.0);
  vec3 b = vec3(-a.y, a.x, 0.0);
  float clear = 0.25 * (texture(shadowMap, at + a) + texture(shadowMap, at - a) +
                        texture(shadowMap, at + b) + texture(shadowMap, at - b));
#else
  float clear = texture(shadowMap, at);
#endif
  return min(max(clear, shadeAndDepth.w * shadowFadeRamp.x + shadowFadeRamp.y), 1.0);
#else
  return 1.0;
#endif
}

void main() {
  float sunshine = Sunshine();
  vec3 light = shadeAndDepth.rgb + sunlitAndAlpha.rgb * sunshine;
  float alpha = sunlitAndAlpha.a;
  if (textured) {
    vec4 texel = texture(picture, textureAtAndOffHighlight.xy);
    light *= texel.rgb / max(texel.a, 0.004);
    alpha *= texel.a;
  }
  if (highlight.y > 0.0) {
#ifdef SHADOWED
    vec3 offHighlight = vec3(textureAtAndOffHighlight.zw, shadowAt.w);
#else
    vec3 offHighlight = vec3(textureAtAndOffHighlight.zw, offHighlightZ);
#endif
    float shine = max(1.0 - highlight.x * dot(offHighlight, offHighlight), 0.0);
    shine *= shine;
    light += shine * shine * highlight.y * sunshine;
  }
  float fog = clamp(shadeAndDepth.w * fogRamp.x + fogRamp.y, 0.0, 1.0);
  light = mix(light + emission, fogColor, fog);
  result = vec4(light, hiding) * (alpha * coverage.x + coverage.y);
})";

}  // namespace dorvent::engine
