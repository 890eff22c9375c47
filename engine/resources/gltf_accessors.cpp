/*
 * Turns glTF accessors into flat arrays of floats or 32-bit indices. Both readers work the same
 * way: find the accessor, check its element type, pick a function that reads one component, then
 * let element_bytes() follow accessor, buffer view and buffer to the raw bytes. Only after it has
 * proved that every element lies inside the buffer do the loops read and allocate. Failures come
 * back as an Error whose text starts with the accessor's index and role.
 */
#include "engine/resources/gltf_accessors.hpp"

#include <algorithm>
#include <cstring>
#include <limits>

namespace engine {
namespace {

// Far above any model of the game; bounds the memory a lying count can ask for.
constexpr std::size_t k_max_elements = 1u << 22;

// A view into the model's own buffer, valid only while that model is alive and its data unchanged.
// An empty accessor has a null first and a count of 0, so loops over it never read.
struct ElementBytes {
  const std::uint8_t* first = nullptr;
  std::size_t stride = 0;
  std::size_t count = 0;
};

// Gives texts such as "accessor 4 (POSITION)", which the callers extend with what went wrong.
std::string accessor_name(int index, const std::string& what) {
  return "accessor " + std::to_string(index) + " (" + what + ")";
}

// Null for any index outside the list, including the -1 that tinygltf uses for an unset reference.
const tinygltf::Accessor* find_accessor(const tinygltf::Model& model, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= model.accessors.size()) return nullptr;
  return &model.accessors[static_cast<std::size_t>(index)];
}

// element_size is the size of one whole element, all its components together. The checks run from
// the accessor outwards to the buffer, and each index is tested before it is used.
Result<ElementBytes> element_bytes(const tinygltf::Model& model, const tinygltf::Accessor& accessor,
                                   const std::string& name, std::size_t element_size) {
  if (accessor.sparse.isSparse) return Error{name + " is sparse, which is not supported"};
  // Empty is a valid result, decided before the buffer view is looked up, so an empty accessor
  // needs none.
  if (accessor.count == 0) return ElementBytes{};
  if (accessor.count > k_max_elements) return Error{name + " has too many elements"};
  if (accessor.bufferView < 0 || static_cast<std::size_t>(accessor.bufferView) >= model.bufferViews.size())
    return Error{name + " has no buffer view"};
  const tinygltf::BufferView& view = model.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
  if (view.buffer < 0 || static_cast<std::size_t>(view.buffer) >= model.buffers.size())
    return Error{name + " points at a missing buffer"};
  const std::vector<unsigned char>& data = model.buffers[static_cast<std::size_t>(view.buffer)].data;

  // A stride of 0 means tightly packed. A float vec3 takes 12 bytes; interleaved at a stride of
  // 32, three of them span 32 * 2 + 12 = 76 bytes, since nothing has to follow the last one.
  const std::size_t stride = view.byteStride == 0 ? element_size : view.byteStride;
  if (stride < element_size) return Error{name + " has a stride shorter than its element"};
  // Sizes come from the file: compare without sums that could wrap.
  const std::size_t span = stride * (accessor.count - 1) + element_size;
  // The offset is tested first so that the subtraction cannot wrap: with 100 bytes of data and an
  // offset of 120, the first test fails before 100 - 120 is computed.
  if (view.byteOffset > data.size() || view.byteLength > data.size() - view.byteOffset)
    return Error{name + ": its buffer view runs past the buffer"};
  // The same order within the view: a 76-byte span in an 80-byte view fits at accessor offset 4
  // but not at 8.
  if (accessor.byteOffset > view.byteLength || span > view.byteLength - accessor.byteOffset)
    return Error{name + " runs past its buffer view"};
  return ElementBytes{data.data() + view.byteOffset + accessor.byteOffset, stride, accessor.count};
}

template <class T>
T read_as(const std::uint8_t* at) {
  T value;
  // Copied rather than cast, because the offset and stride come from the file and may leave the
  // value unaligned for T.
  std::memcpy(&value, at, sizeof(T));
  return value;
}

template <class T>
float normalised(const std::uint8_t* at) {
  const float max = static_cast<float>(std::numeric_limits<T>::max());
  // Signed types have one more negative value than positive: -128 / 127 is about -1.008, so it is
  // raised to -1. Unsigned values never reach this limit.
  return std::max(static_cast<float>(read_as<T>(at)) / max, -1.0f);
}

// Null for a component type this reader does not take.
using ReadComponent = float (*)(const std::uint8_t*);
// Integers are taken only when the accessor marks them as normalised; floats are taken whatever
// the flag says.
ReadComponent component_reader(int component_type, bool normalized) {
  switch (component_type) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
      return [](const std::uint8_t* at) { return read_as<float>(at); };
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return normalized ? &normalised<std::uint8_t> : nullptr;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
      return normalized ? &normalised<std::uint16_t> : nullptr;
    case TINYGLTF_COMPONENT_TYPE_BYTE:
      return normalized ? &normalised<std::int8_t> : nullptr;
    case TINYGLTF_COMPONENT_TYPE_SHORT:
      return normalized ? &normalised<std::int16_t> : nullptr;
    default:
      return nullptr;
  }
}

}  // namespace

Result<GltfFloats> read_gltf_floats(const tinygltf::Model& model, int index, const std::string& what,
                                    std::vector<int> allowed_components) {
  const std::string name = accessor_name(index, what);
  const tinygltf::Accessor* found = find_accessor(model, index);
  if (!found) return Error{name + " does not exist"};
  const tinygltf::Accessor& accessor = *found;
  // tinygltf answers -1 for a type it does not know, so the list check also keeps a negative count
  // out of the size arithmetic below.
  const int components = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type));
  if (std::find(allowed_components.begin(), allowed_components.end(), components) == allowed_components.end())
    return Error{name + " has the wrong element type"};
  const ReadComponent read = component_reader(accessor.componentType, accessor.normalized);
  if (!read) return Error{name + " has an unsupported component type " + std::to_string(accessor.componentType)};
  // Asked only once component_reader() has accepted the type, since tinygltf gives -1 for an
  // unknown one and the cast would make that huge.
  const auto component_size =
      static_cast<std::size_t>(tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(accessor.componentType)));

  auto bytes = element_bytes(model, accessor, name, component_size * static_cast<std::size_t>(components));
  if (!bytes) return Error{bytes.error()};
  GltfFloats out{components, bytes->count, {}};
  // The count has been checked against the real bytes by now, so a file cannot reserve room for
  // elements it does not hold.
  out.values.reserve(bytes->count * static_cast<std::size_t>(components));
  for (std::size_t i = 0; i < bytes->count; ++i) {
    const std::uint8_t* element = bytes->first + i * bytes->stride;
    // Components are packed within an element even when the elements are spread out: with floats
    // and a stride of 32, component 1 of element 2 is at byte 2 * 32 + 4 = 68.
    for (int c = 0; c < components; ++c) out.values.push_back(read(element + static_cast<std::size_t>(c) * component_size));
  }
  return out;
}

Result<std::vector<std::uint32_t>> read_gltf_indices(const tinygltf::Model& model, int index) {
  const std::string name = accessor_name(index, "indices");
  const tinygltf::Accessor* found = find_accessor(model, index);
  if (!found) return Error{name + " does not exist"};
  const tinygltf::Accessor& accessor = *found;
  if (accessor.type != TINYGLTF_TYPE_SCALAR) return Error{name + " is not a list of scalars"};
  // Each case sets the reader and its size together; they must agree, because the bounds check
  // trusts the size and the loop trusts the reader.
  std::uint32_t (*read)(const std::uint8_t*) = nullptr;
  std::size_t size = 0;
  switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      read = [](const std::uint8_t* at) -> std::uint32_t { return read_as<std::uint8_t>(at); };
      size = 1;
      break;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
      read = [](const std::uint8_t* at) -> std::uint32_t { return read_as<std::uint16_t>(at); };
      size = 2;
      break;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
      read = [](const std::uint8_t* at) { return read_as<std::uint32_t>(at); };
      size = 4;
      break;
    default:
      return Error{name + " has an unsupported component type " + std::to_string(accessor.componentType)};
  }
  auto bytes = element_bytes(model, accessor, name, size);
  if (!bytes) return Error{bytes.error()};
  std::vector<std::uint32_t> out;
  out.reserve(bytes->count);
  // Narrow indices are widened to 32 bits, so callers handle one type whatever the file stores.
  for (std::size_t i = 0; i < bytes->count; ++i) out.push_back(read(bytes->first + i * bytes->stride));
  return out;
}

}  // namespace engine
