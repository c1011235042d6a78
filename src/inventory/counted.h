#pragma once
// The counted items (9, 10, 21, 63): several units under one icon.

namespace inventory {

// The counter of a counted item in the world state registry; null for any other item.
double* counterOf(int id);
// The name of that counter in the registry (and in the save game); null for any other item.
const char* counterNameOf(int id);

}  // namespace inventory
