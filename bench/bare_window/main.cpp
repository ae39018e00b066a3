// The least that a program can do to show something: `bare_window <width> <height>`.
#include <SDL.h>

#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3 || SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
    SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          std::stoi(argv[1]), std::stoi(argv[2]), SDL_WINDOW_OPENGL);
    // A window that could not be made is null, and SDL then makes no renderer either, so the one
    // check below covers both calls.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (renderer == nullptr) return EXIT_FAILURE;

    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
    SDL_Event event{};
    // The body runs before the first wait, so the white picture is up without any event having to
    // arrive.
    do {
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    } while (SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT);
    SDL_Quit();
    return EXIT_SUCCESS;
}
