// The reader of the content server's XML information files fed arbitrary bytes: the lens's file
// (byte 0 even) or the utility's (odd), the rest being the file.
#include "FuzzInput.h"
#include "ProductInfoFileModel.h"
#include "UtilityInfoFileModel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const bool lensFile = (input.byte() & 1) == 0;
    const QByteArray file = input.rest();
    if (lensFile)
        ProductInfoFileModel().parse(file);
    else
        UtilityInfoFileModel().parse(file);
    return 0;
}
