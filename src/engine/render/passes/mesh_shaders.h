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
uniform vec4 fogPlane;
uniform vec2 textureOffset;
uniform mat4 toShadowMap;
uniform float shadowLift;
uniform vec4 shadowFadePlane;

out vec4 shadeAndFog;
out vec4 sunlitAndAlpha;
out vec2 textureAt;
out vec3 offHighlight;
#ifdef SHADOWED
out vec4 shadowAtAndFade;
#endif

void main() {
  vec4 world = vec4(position * rows, 1.0);
  gl_Position = viewProjection * world;

  mat3 turn = mat3(rows);
  vec3 squaredScale = turn[0] * turn[0] + turn[1] * turn[1] + turn[2] * turn[2];
  vec3 facing = normalize((normal / squaredScale) * turn);
  float toward = max(dot(facing, toSun), 0.0);
  vec4 albedo = color * tint;
  shadeAndFog = vec4(albedo.rgb * mix(fromBelow, fromAbove, facing.y * 0.5 + 0.5),
                     dot(fogPlane, world));
  sunlitAndAlpha = vec4(albedo.rgb * sun * toward * (1.4 - 0.4 * toward), albedo.a);
  textureAt = uv + textureOffset;
  offHighlight = facing - normalize(toSun + normalize(eye - world.xyz));
#ifdef SHADOWED
  shadowAtAndFade = vec4((toShadowMap * (world + vec4(facing * shadowLift, 0.0))).xyz,
                         dot(shadowFadePlane, world));
#endif
})";

inline constexpr std::string_view kMeshFragmentShader = R"(
uniform vec3 emission;
uniform vec3 fogColor;
uniform vec2 coverage;  // The opacity is x times the surface's alpha, plus y.
uniform float hiding;   // 0 where the surface only adds light.

uniform bool textured;
uniform mediump sampler2D picture;
uniform vec2 highlight;  // Tightness and strength, which is 0 on a matte surface.

in vec4 shadeAndFog;
in vec4 sunlitAndAlpha;
in vec2 textureAt;
in vec3 offHighlight;
#ifdef SHADOWED
uniform highp sampler2DShadow shadowMap;
uniform float shadowSpread;
in vec4 shadowAtAndFade;
#endif
out vec4 result;

float Sunshine() {
#ifdef SHADOWED
  vec3 at = shadowAtAndFade.xyz;
#ifdef SOFT
  vec3 a = vec3(shadowSpread, 0.4 * shadowSpread, 0.0);
  vec3 b = vec3(-a.y, a.x, 0.0);
  float clear = 0.25 * (texture(shadowMap, at + a) + texture(shadowMap, at - a) +
                        texture(shadowMap, at + b) + texture(shadowMap, at - b));
#else
  float clear = texture(shadowMap, at);
#endif
  return min(max(clear, shadowAtAndFade.w), 1.0);
#else
  return 1.0;
#endif
}

void main() {
  float sunshine = Sunshine();
  vec3 light = shadeAndFog.rgb + sunlitAndAlpha.rgb * sunshine;
  float alpha = sunlitAndAlpha.a;
  if (textured) {
    vec4 texel = texture(picture, textureAt);
    light *= texel.rgb / max(texel.a, 0.004);
    alpha *= texel.a;
  }
  if (highlight.y > 0.0) {
    float shine = max(1.0 - highlight.x * dot(offHighlight, offHighlight), 0.0);
    shine *= shine;
    light += shine * shine * highlight.y * sunshine;
  }
  light = mix(light + emission, fogColor, clamp(shadeAndFog.w, 0.0, 1.0));
  result = vec4(light, hiding) * (alpha * coverage.x + coverage.y);
})";

}  // namespace dorvent::engine
