/* The floor that the game's start-up and window costs are compared with: a bare SDL2 program
 * that opens a window with an accelerated renderer (and the gamepads, as the game does) and
 * presents, paced to 60 frames a second, what the least of games shows: a picture over the
 * whole window and one moving quad blended over it. It opens no sound: with a sound device,
 * the game's sound is a cost above the floor.
 *
 *   sdl_floor [--frames N] [--size WxH] [--fullscreen] [--headless]
 *
 * --headless initialises SDL without a video driver and fills a software surface instead, as
 * the game's headless backend draws without a window. */
#include <SDL.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int Headless(long frames) {
    if (SDL_Init(SDL_INIT_TIMER) != 0)
        return 1;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return 1;
    for (long i = 0; i < frames; ++i)
        SDL_FillRect(surface, NULL, SDL_MapRGB(surface->format, 20, 30, (Uint8)(40 + i)));
    SDL_FreeSurface(surface);
    SDL_Quit();
    return 0;
}

static int Window(long frames, int width, int height, int fullscreen) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
        fprintf(stderr, "sdl_floor: %s\n", SDL_GetError());
        return 1;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width, height, flags);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)
                                    : NULL;
    if (!renderer) {
        fprintf(stderr, "sdl_floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 64, 64);
    static Uint32 pixels[64 * 64];
    for (int i = 0; i < 64 * 64; ++i)
        pixels[i] = 0xc04080c0u;
    SDL_UpdateTexture(texture, NULL, pixels, 64 * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    /* The picture behind, at the size of the game's backgrounds. */
    enum { PictureWidth = 540, PictureHeight = 960 };
    SDL_Texture* picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, PictureWidth, PictureHeight);
    Uint32* picturePixels = malloc(sizeof(Uint32) * PictureWidth * PictureHeight);
    for (int i = 0; i < PictureWidth * PictureHeight; ++i)
        picturePixels[i] = 0xff000000u | (Uint32)((i / PictureWidth) % 256) << 8 | (Uint32)(i % 256);
    SDL_UpdateTexture(picture, NULL, picturePixels, PictureWidth * 4);
    free(picturePixels);
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 period = frequency / 60;
    Uint64 next = SDL_GetPerformanceCounter() + period;
    int running = 1;
    for (long i = 0; running && i < frames; ++i) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT)
                running = 0;
        SDL_SetRenderDrawColor(renderer, 20, 30, 40, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, picture, NULL, NULL);
        SDL_Rect quad = {(int)(i % 200), 100, 128, 128};
        SDL_RenderCopy(renderer, texture, NULL, &quad);
        SDL_RenderPresent(renderer);
        const Uint64 now = SDL_GetPerformanceCounter();
        if (now < next)
            SDL_Delay((Uint32)((next - now) * 1000 / frequency));
        next += period;
    }
    SDL_DestroyTexture(texture);
    SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

int main(int argc, char** argv) {
    long frames = 1;
    int width = 540, height = 960, fullscreen = 0, headless = 0;
    for (int i = 1; i < argc; ++i) {
        if (strcmp(argv[i], "--frames") == 0 && i + 1 < argc)
            frames = atol(argv[++i]);
        else if (strcmp(argv[i], "--size") == 0 && i + 1 < argc)
            sscanf(argv[++i], "%dx%d", &width, &height);
        else if (strcmp(argv[i], "--fullscreen") == 0)
            fullscreen = 1;
        else if (strcmp(argv[i], "--headless") == 0)
            headless = 1;
    }
    return headless ? Headless(frames) : Window(frames, width, height, fullscreen);
}
