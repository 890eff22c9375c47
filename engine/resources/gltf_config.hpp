#pragma once
// tinygltf as the engine builds it, the same in every file that includes it. Images are never
// decoded (the models colour their corners), so it needs no stb; files are opened through the
// decoder's own callbacks only; errors come back as values.
#define TINYGLTF_NOEXCEPTION
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#define TINYGLTF_NO_FS
#include <tiny_gltf.h>
