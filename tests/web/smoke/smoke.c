/* The browser build's smoke program: SDL2, SDL2_ttf and SDL2_image from the web prefix, drawing a
 * line of text and an SVG into the canvas, and recording the touches it gets. It keeps what a test
 * reads back in window.smoke: ready (the first frame with both pictures is drawn), error (what failed
 * to load), renderer (SDL's renderer), touches (finger down, move and up, in canvas CSS pixels) and
 * clicks (the mouse buttons SDL makes of them). A touch also moves the marker square. */
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <emscripten.h>

enum { WIDTH = 400, HEIGHT = 240 };

static SDL_Window *window;
static SDL_Renderer *renderer;
static SDL_Texture *text;
static SDL_Texture *picture;
static int scale = 1; /* output pixels per window pixel: the page's pixel ratio */
static float marker_x = -1, marker_y = -1;

/* What the page reads back. */
EM_JS(void, smoke_start, (void), {
  window.smoke = {ready: false, error: null, renderer: "", touches: [], clicks: []};
});
EM_JS(void, smoke_error, (const char *what, const char *why), {
  window.smoke.error = UTF8ToString(what) + ": " + UTF8ToString(why);
});
EM_JS(void, smoke_renderer, (const char *name), { window.smoke.renderer = UTF8ToString(name); });
EM_JS(void, smoke_ready, (void), { window.smoke.ready = true; });
EM_JS(void, record, (const char *list, const char *kind, float x, float y), {
  window.smoke[UTF8ToString(list)].push({type: UTF8ToString(kind), x: x, y: y});
});

static void fail(const char *what) { smoke_error(what, SDL_GetError()); }

/* A texture of the surface, which it frees; NULL with the error recorded when there is none. */
static SDL_Texture *texture_of(SDL_Surface *surface, const char *what)
{
  if (!surface) {
    fail(what);
    return NULL;
  }
  SDL_Texture *texture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  return texture;
}

static SDL_Texture *text_texture(void)
{
  TTF_Font *font = TTF_OpenFont("/DejaVuSans.ttf", 22 * scale);
  if (!font) {
    fail("font");
    return NULL;
  }
  SDL_Color ink = {240, 240, 240, 255};
  SDL_Surface *surface = TTF_RenderUTF8_Blended(font, "Web smoke: text and SVG", ink);
  TTF_CloseFont(font);
  return texture_of(surface, "text");
}

static SDL_Texture *svg_texture(void)
{
  SDL_RWops *file = SDL_RWFromFile("/smoke.svg", "rb");
  if (!file) {
    fail("svg");
    return NULL;
  }
  SDL_Surface *surface = IMG_LoadSizedSVG_RW(file, 120 * scale, 120 * scale);
  SDL_RWclose(file);
  return texture_of(surface, "svg");
}

static void handle(const SDL_Event *e)
{
  switch (e->type) {
  case SDL_FINGERDOWN:
  case SDL_FINGERMOTION:
  case SDL_FINGERUP: {
    const char *kind = e->type == SDL_FINGERDOWN ? "down" : e->type == SDL_FINGERUP ? "up" : "move";
    marker_x = e->tfinger.x * WIDTH;
    marker_y = e->tfinger.y * HEIGHT;
    record("touches", kind, marker_x, marker_y);
    break;
  }
  case SDL_MOUSEBUTTONDOWN:
  case SDL_MOUSEBUTTONUP:
    record("clicks", e->type == SDL_MOUSEBUTTONDOWN ? "down" : "up", (float)e->button.x, (float)e->button.y);
    break;
  }
}

static void draw(SDL_Texture *texture, int x, int y)
{
  int w, h;
  SDL_QueryTexture(texture, NULL, NULL, &w, &h);
  SDL_Rect to = {x * scale, y * scale, w, h};
  SDL_RenderCopy(renderer, texture, NULL, &to);
}

static void frame(void)
{
  SDL_Event e;
  while (SDL_PollEvent(&e))
    handle(&e);
  SDL_SetRenderDrawColor(renderer, 40, 44, 60, 255);
  SDL_RenderClear(renderer);
  if (text)
    draw(text, 16, 12);
  if (picture)
    draw(picture, 140, 80);
  if (marker_x >= 0) {
    SDL_Rect mark = {(int)((marker_x - 6) * scale), (int)((marker_y - 6) * scale), 12 * scale, 12 * scale};
    SDL_SetRenderDrawColor(renderer, 255, 80, 80, 255);
    SDL_RenderFillRect(renderer, &mark);
  }
  SDL_RenderPresent(renderer);
  if (text && picture)
    smoke_ready();
}

int main(void)
{
  smoke_start();
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
    fail("start");
    return 1;
  }
  window = SDL_CreateWindow("web smoke", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, WIDTH, HEIGHT,
                            SDL_WINDOW_ALLOW_HIGHDPI);
  renderer = window ? SDL_CreateRenderer(window, -1, 0) : NULL;
  if (!renderer) {
    fail("window");
    return 1;
  }
  SDL_RendererInfo info;
  SDL_GetRendererInfo(renderer, &info);
  int out_w, out_h;
  SDL_GetRendererOutputSize(renderer, &out_w, &out_h);
  scale = out_w / WIDTH > 0 ? out_w / WIDTH : 1;
  smoke_renderer(info.name);
  text = text_texture();
  picture = svg_texture();
  emscripten_set_main_loop(frame, 0, 1);
  return 0;
}
