// Result entry and judgement screens, general and cancer/life-transition.
