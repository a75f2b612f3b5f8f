#pragma once

namespace durnhollow {

// How the window's process allocates, set first thing in main, before any
// thread is started. The window allocates most of what it ever holds at
// start, on several threads at once (the game built beside the window, the
// pictures read ahead, the fonts, the shader compiler), and frees much of it
// again (decoded pictures once uploaded, font files once rasterised). With an
// arena of its own for each thread, the freed memory of one thread's arena
// stayed resident unused while the others grew theirs; one arena for all
// lets the next allocation, from whichever thread, reuse it.
void use_lean_heap();

}  // namespace durnhollow
