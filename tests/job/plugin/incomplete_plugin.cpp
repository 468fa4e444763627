// A module with only the first of a plug-in's two entry points.
#include <quorel/interceptor.h>

quorel::interceptor::IRasterJobFactory* TAVRIN_CALL TAVRIN_CreateRasterJobFactory(const char* /*pJobInfoXML*/)
{
    return nullptr;
}
