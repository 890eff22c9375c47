# The standard library and glm headers that most files include, parsed once per target instead of
# once per file: about a third off a build.
set(SKYVANE_PRECOMPILED_HEADERS
    <algorithm> <array> <cmath> <cstdint> <filesystem> <functional> <map> <memory> <optional> <span>
    <string> <string_view> <utility> <vector> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(skyvane_precompiled_headers target)
  target_precompile_headers(${target} PRIVATE ${SKYVANE_PRECOMPILED_HEADERS})
endfunction()
