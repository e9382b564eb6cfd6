// says: error 30: Too many calls in one waitfordone.
cofunc int measure(int channel)
{
    // measure never yields, so each call ends on its first pass; the refusal comes from how many
    // calls the block holds, not from any waiting.
    return channel * 3;
}
// Each call writes its own global, r0 to r16, seventeen in all.
int r0, r1, r2, r3, r4, r5, r6, r7, r8, r9, r10, r11, r12, r13, r14, r15, r16;
int main()
{
    int done;
    done = 0;
    for (;;) {
        costate {
            waitfordone {
                r0 = measure(0);
                r1 = measure(1);
                r2 = measure(2);
                r3 = measure(3);
                r4 = measure(4);
                r5 = measure(5);
                r6 = measure(6);
                r7 = measure(7);
                r8 = measure(8);
                r9 = measure(9);
                r10 = measure(10);
                r11 = measure(11);
                r12 = measure(12);
                r13 = measure(13);
                r14 = measure(14);
                r15 = measure(15);
                r16 = measure(16);
            }
            done = 1;
        }
        if (done)
            break;
    }
    // Were it compiled, r1 = measure(1) = 1 * 3 = 3, so main would return 0.
    return r1 - 3;
}
