// says: error 2: TARGETCPU names the processor compiled for: it cannot be undefined.
#undef TARGETCPU
int main()
{
    return 0;
}
