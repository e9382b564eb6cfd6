// says: error 14: Missing character '{'.
// says: error 18: Missing character '{'.
// says: error 20: Missing character '{'.
// says: error 23: Missing character '{'.
// says: error 26: Missing character '{'.
// says: error 30: Missing character '{'.
// Bodies whose "{" is written "(" alone at the line's end, as a switch's may be: every
// construct's body reads it as the "{", said once each.
int g;
int main()
{
    int q, i;
    q = 2;
    while (q) (
        q--;
        g++;
    }
    if (g == 2) (
        g = 10;
    } else (
        g = 0;
    }
    for (i = 0; i < 3; i++) (
        g++;
    }
    do (
        g++;
    } while (g < 20);
    for (i = 0; i < 2; i++) {
        costate (
            g++;
            yield;
            g++;
        }
    }
    printf("%d\n", g);
    return 0;
}
