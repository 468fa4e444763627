/* Prints a test picture in each of the four raster languages, on printers of the sample database. Each stream goes
 * into a file in the current folder. */
#include <quorel/quorel.h>

#include <inttypes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Six inches by four, at 600 dpi. */
enum { WIDTH = 3600, HEIGHT = 2400, PLANE_BYTES = WIDTH / 8 };

/* Red grows to the right and green downwards, under a blue chequerboard. */
static void draw_rgb(uint8_t* row, int y)
{
    for (int x = 0; x < WIDTH; ++x) {
        *row++ = (uint8_t)(x * 256 / WIDTH);
        *row++ = (uint8_t)(y * 256 / HEIGHT);
        *row++ = (x / 300 + y / 300) % 2 ? 0 : 254;
    }
}

/* A band of stripes for each ink. A row is four planes, one after the other, of one bit to a pixel. */
static void draw_kcmy(uint8_t* row, int y)
{
    const int ink = y * 4 / HEIGHT;
    memset(row, 0, 4 * PLANE_BYTES);
    memset(row + ink * PLANE_BYTES, 0xF0, PLANE_BYTES);
}

typedef struct {
    const char* print_mode;
    const char* page;
    const char* raster_format;
    void (*draw)(uint8_t* row, int y);
} Picture;

/* clang-format off */
static const Picture rgb_picture = {
    "<PrintMode type='Standard'><MediaTypeId>Plain</MediaTypeId><Quality>Normal</Quality></PrintMode>",
    "<PageInfo><Width>112252</Width><Height>79370</Height></PageInfo>", /* A4 across, in 1/9600 inch */
    "<RasterFormat alignment='1'>"
        "<Plane order='0' hres='600' vres='600' layout='RRRRRRRRGGGGGGGGBBBBBBBB'/>"
    "</RasterFormat>",
    draw_rgb,
};

static const Picture kcmy_picture = {
    "<PrintMode type='Halftone'>"
        "<MediaKey>Plain</MediaKey><ExtendedPM>Production</ExtendedPM><InkSet>KCMY</InkSet><Bpp>1</Bpp>"
        "<PrinterResolution>600</PrinterResolution><VertResolution>600</VertResolution>"
    "</PrintMode>",
    "<PageInfo><Width>3600</Width><Height>2400</Height></PageInfo>", /* the industrial language counts pixels */
    "<RasterFormat alignment='1'>"
        "<Plane order='0' hres='600' vres='600' layout='K'/><Plane order='1' hres='600' vres='600' layout='C'/>"
        "<Plane order='2' hres='600' vres='600' layout='M'/><Plane order='3' hres='600' vres='600' layout='Y'/>"
    "</RasterFormat>",
    draw_kcmy,
};
/* clang-format on */

static int32_t TAVRIN_CALL write_chunk(const void* data, uint32_t size, void* file)
{
    return size == 0 || fwrite(data, size, 1, file) == 1;
}

static int succeeded(ApiResultCode result, const char* call)
{
    if (result != TAVRIN_OK) {
        fprintf(stderr, "%s returned %" PRId32 "\n", call, result);
    }
    return result == TAVRIN_OK;
}
#define CHECK(call) succeeded(call, #call)

static int print_page(JobHandle job, const Picture* picture)
{
    static uint8_t row[3 * WIDTH];
    int ok = CHECK(TAVRIN_PageStart(job, picture->page)) &&
             CHECK(TAVRIN_RasterStart(job, picture->raster_format, NULL, 0, 0, WIDTH, HEIGHT, WIDTH, HEIGHT));
    for (int y = 0; ok && y < HEIGHT; ++y) {
        picture->draw(row, y);
        ok = CHECK(TAVRIN_RasterRow(job, row));
    }
    return ok && CHECK(TAVRIN_RasterEnd(job)) && CHECK(TAVRIN_PageEnd(job));
}

static int print_job(const char* printer, const char* language, const Picture* picture, FILE* file)
{
    char description[1024];
    snprintf(description, sizeof description,
             "<JobInfo>"
             "<PrinterModel>%s</PrinterModel><RasterLang>%s</RasterLang><JobTitle>Test picture</JobTitle>%s"
             "<PrinterDataProcCallback address='%" PRIxPTR "' userData='%" PRIxPTR "' cadence='65536'/>"
             "</JobInfo>",
             printer, language, picture->print_mode, (uintptr_t)write_chunk, (uintptr_t)file);

    JobHandle job = NULL;
    if (CHECK(TAVRIN_JobStart(&job, description)) && print_page(job, picture)) {
        return CHECK(TAVRIN_JobEnd(job));
    }
    if (job != NULL) {
        CHECK(TAVRIN_JobAbort(job));
    }
    return 0;
}

static int print_to_file(const char* printer, const char* language, const Picture* picture)
{
    char name[64];
    snprintf(name, sizeof name, "%s.prn", language);
    FILE* file = fopen(name, "wb");
    if (file == NULL) {
        perror(name);
        return 0;
    }

    /* The end of a job does not report a refused chunk, so ask the file as well. */
    const int printed = print_job(printer, language, picture, file) && !ferror(file);
    const long size = ftell(file);
    if (fclose(file) != 0 || !printed) {
        fprintf(stderr, "%s is incomplete\n", name);
        return 0;
    }
    printf("Wrote %s: %ld bytes for a %s\n", name, size, printer);
    return 1;
}

int main(void)
{
    const int ok = CHECK(TAVRIN_ConfigureRasterFileDataFolderPath(SAMPLE_DATA_DIR)) &&
                   print_to_file("Marlet 44", "PCL3GUI_VLTRA", &rgb_picture) &&
                   print_to_file("Tessel 24", "PCL3GUI_GLMR", &rgb_picture) &&
                   print_to_file("Marlet 44", "RTL_VLTRA", &rgb_picture) &&
                   print_to_file("Halvek 126", "RASTER_OSTREL", &kcmy_picture);
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
