// says: error 25: Internal limit: too many active whiles; at most 19 loops and switches can be open at once.
int main()
{
    int r;
    // r starts at 0, so every condition holds on entry, down to the innermost loop.
    r = 0;
    // Twenty-five whiles open here, one inside another, with bounds from 1 up to 25; this nesting
    // goes past the 19 loops and switches that can be open at once.
    while (r < 1) {
        while (r < 2) {
            while (r < 3) {
                while (r < 4) {
                    while (r < 5) {
                        while (r < 6) {
                            while (r < 7) {
                                while (r < 8) {
                                    while (r < 9) {
                                        while (r < 10) {
                                            while (r < 11) {
                                                while (r < 12) {
                                                    while (r < 13) {
                                                        while (r < 14) {
                                                            while (r < 15) {
                                                                while (r < 16) {
                                                                    while (r < 17) {
                                                                        while (r < 18) {
                                                                            while (r < 19) {
                                                                                while (r < 20) {
                                                                                    while (r < 21) {
                                                                                        while (r < 22) {
                                                                                            while (r < 23) {
                                                                                                while (r < 24) {
                                                                                                    while (r < 25) {
    // Only the innermost loop changes r: it counts r from 0 up to 25, and then every outer
    // condition is false in turn.
    r++;
    }
    }
    }
    }
    }
    }
    }
    }
    }
    }
    }
    }
    }
    }
    }
    }
    }
    }
    }
    }
    }
    }
    }
    }
    }
    // Traced through, r leaves the loops at 25, because each enclosing while, from r < 24 out to r
    // < 1, fails on its next check.
    return r;
}
