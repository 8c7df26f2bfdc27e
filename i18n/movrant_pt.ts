<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About MyApp</source>
        <translation>Acerca de MyApp</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Application Title</source>
        <translation>Título da aplicação</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Best Euro Tool</source>
        <translation>Melhor app do euro</translation>
    </message>
    <message>
        <source>All 24 currencies in one click: ready for the euro!</source>
        <translation>As 24 moedas num só clique: prontos para o euro!</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
</context>
<context>
    <name>AppInfo</name>
    <message>
        <source>Version %1.%2</source>
        <translation>Versão %1.%2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>the amount &quot;%1&quot; is not a number: decimals take a &quot;.&quot; (%2); a &quot;,&quot; only separates groups of three digits</source>
        <translation>o montante «%1» não é um número: as casas decimais seguem um «.» (%2); uma «,» só separa grupos de três algarismos</translation>
    </message>
    <message>
        <source>the amount &quot;%1&quot; is not a number</source>
        <translation>o montante «%1» não é um número</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Mostra esta ajuda.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s title and version.</source>
        <translation>Mostra o título e a versão do programa.</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>MONTANTE</translation>
    </message>
    <message>
        <source>Results with 0, 1 or 2 decimals (default: the stored choice).</source>
        <translation>Resultados com 0, 1 ou 2 casas decimais (predefinição: a escolha guardada).</translation>
    </message>
    <message>
        <source>Converts through the euro or the US dollar rates (default: the stored base).</source>
        <translation>Converte pelas taxas do euro ou do dólar americano (predefinição: a base guardada).</translation>
    </message>
    <message>
        <source>Writes the results as CSV (code,name,shown,value), as Save Results As does.</source>
        <translation>Escreve os resultados em CSV (code,name,shown,value), como «Guardar resultados como».</translation>
    </message>
    <message>
        <source>Downloads the ECB&apos;s reference rates of the latest working day and stores them as the rates of both bases, as Update Rates from the ECB does.</source>
        <translation>Descarrega as taxas de referência do BCE do último dia útil e guarda-as como taxas das duas bases, como «Atualizar câmbios a partir do BCE».</translation>
    </message>
    <message>
        <source>Stores the rates of an ECB rates file (.xml or .csv), as Import Rates File does.</source>
        <translation>Guarda as taxas de um ficheiro de câmbios do BCE (.xml ou .csv), como «Importar ficheiro de câmbios».</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHEIRO</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CÓDIGO</translation>
    </message>
    <message>
        <source>The currency converted from, with --convert.</source>
        <translation>A moeda de origem, com --convert.</translation>
    </message>
    <message>
        <source>[CODE]</source>
        <translation>[CÓDIGO]</translation>
    </message>
    <message>
        <source>%1 and %2 cannot go together</source>
        <translation>%1 e %2 não podem ir juntos</translation>
    </message>
    <message>
        <source>--base takes eur or usd, not &quot;%1&quot;</source>
        <translation>--base aceita eur ou usd, não «%1»</translation>
    </message>
    <message>
        <source>--convert needs an amount and a currency: --convert AMOUNT CODE</source>
        <translation>--convert precisa de um montante e de uma moeda: --convert MONTANTE CÓDIGO</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>--decimals takes 0, 1 or 2, not &quot;%1&quot;</source>
        <translation>--decimals aceita 0, 1 ou 2, não «%1»</translation>
    </message>
    <message>
        <source>--%1 goes with --convert</source>
        <translation>--%1 vai com --convert</translation>
    </message>
    <message>
        <source>--base goes with --convert or --rates</source>
        <translation>--base vai com --convert ou --rates</translation>
    </message>
    <message>
        <source>Check the rate of %1</source>
        <translation>Verifique a taxa: %1</translation>
    </message>
    <message>
        <source>Try &quot;movrant --help&quot; for more information.</source>
        <translation>«movrant --help» dá mais informações.</translation>
    </message>
    <message>
        <source>Converts an amount between the currencies Movrant knows (the euro, the currencies it replaced and the ECB&apos;s reference currencies) at the rates the converter window uses.
Without arguments, movrant opens the converter window.</source>
        <translation>Converte um montante entre as moedas que o Movrant conhece (o euro, as moedas que substituiu e as moedas de referência do BCE) às taxas da janela do conversor.
Sem argumentos, o movrant abre a janela do conversor.</translation>
    </message>
    <message>
        <source>Converts AMOUNT of the currency CODE (an ISO code such as BGN, or a name such as &quot;German Mark&quot;) into the currencies the converter window shows, in its order.</source>
        <translation>Converte MONTANTE da moeda CÓDIGO (um código ISO como BGN, ou um nome como «Marco alemão») nas moedas que a janela do conversor mostra, pela sua ordem.</translation>
    </message>
    <message>
        <source>Only these currencies, in this order: ISO codes or names separated by commas. With a single one and without --csv, its result alone is printed, as a plain number.</source>
        <translation>Só estas moedas, por esta ordem: códigos ISO ou nomes separados por vírgulas. Com uma só e sem --csv, escreve-se apenas o seu resultado, como número simples.</translation>
    </message>
    <message>
        <source>CODE[,CODE...]</source>
        <translation>CÓDIGO[,CÓDIGO...]</translation>
    </message>
    <message>
        <source>Every currency Movrant knows, in the order of --currencies.</source>
        <translation>Todas as moedas que o Movrant conhece, pela ordem de --currencies.</translation>
    </message>
    <message>
        <source>Shows the rates in force of the currencies the converter window shows (or those of --to or --all) and where they come from.</source>
        <translation>Mostra as taxas em vigor das moedas que a janela do conversor mostra (ou das de --to ou --all) e a sua origem.</translation>
    </message>
    <message>
        <source>Lists every currency Movrant knows: its code, name and kind, the irrevocable rate and its day for a currency the euro replaced, and whether a rate is known.</source>
        <translation>Lista todas as moedas que o Movrant conhece: código, nome e tipo, para uma moeda substituída pelo euro a taxa irrevogável e o seu dia, e se há uma taxa conhecida.</translation>
    </message>
    <message>
        <source>--to and --all cannot go together</source>
        <translation>--to e --all não podem ir juntos</translation>
    </message>
    <message>
        <source>unknown currency &quot;%1&quot; in --to: give ISO codes or names separated by commas (movrant --currencies lists them)</source>
        <translation>moeda desconhecida «%1» em --to: indique códigos ISO ou nomes separados por vírgulas (movrant --currencies lista-os)</translation>
    </message>
    <message>
        <source>--%1 goes with --convert or --rates</source>
        <translation>--%1 vai com --convert ou --rates</translation>
    </message>
    <message>
        <source>nothing to do: give --convert AMOUNT CODE, --rates, --currencies, --update-rates or --rates-file FILE</source>
        <translation>nada a fazer: indique --convert MONTANTE CÓDIGO, --rates, --currencies, --update-rates ou --rates-file FICHEIRO</translation>
    </message>
    <message>
        <source>unknown currency &quot;%1&quot;: give an ISO code or a currency&apos;s name (movrant --currencies lists them)</source>
        <translation>moeda desconhecida «%1»: indique um código ISO ou o nome de uma moeda (movrant --currencies lista-as)</translation>
    </message>
    <message>
        <source>none of these currencies has a rate yet</source>
        <translation>nenhuma destas moedas tem ainda uma taxa</translation>
    </message>
    <message>
        <source>euro</source>
        <translation>euro</translation>
    </message>
    <message>
        <source>replaced</source>
        <translation>substituída</translation>
    </message>
    <message>
        <source>%1 per euro since %2</source>
        <translation>%1 por euro desde %2</translation>
    </message>
    <message>
        <source>ECB reference</source>
        <translation>referência BCE</translation>
    </message>
    <message>
        <source>rate known</source>
        <translation>taxa conhecida</translation>
    </message>
    <message>
        <source>no rate yet</source>
        <translation>ainda sem taxa</translation>
    </message>
    <message>
        <source>no rate</source>
        <translation>sem taxa</translation>
    </message>
    <message>
        <source>%1 has no rate yet: update the rates (movrant --update-rates, or --rates-file FILE)</source>
        <translation>%1 ainda não tem taxa: atualize as taxas (movrant --update-rates, ou --rates-file FICHEIRO)</translation>
    </message>
    <message>
        <source>With --convert or --rates: the ECB&apos;s rates of that day (from 1999-01-04 to today; a day without rates takes the working day before), for this run only. The ECB&apos;s history of rates is downloaded once and kept in the cache folder.</source>
        <translation>Com --convert ou --rates: as taxas do BCE desse dia (de 1999-01-04 até hoje; um dia sem taxas usa o dia útil anterior), apenas para esta execução. O histórico de taxas do BCE é descarregado uma vez e guardado na pasta de cache.</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>AAAA-MM-DD</translation>
    </message>
    <message>
        <source>--date goes with --convert or --rates</source>
        <translation>--date vai com --convert ou --rates</translation>
    </message>
    <message>
        <source>--date takes a day from %1 to today (%2) as YYYY-MM-DD, not &quot;%3&quot;</source>
        <translation>--date aceita um dia de %1 até hoje (%2) na forma AAAA-MM-DD, não «%3»</translation>
    </message>
    <message>
        <source>%1 had no rate on %2: the ECB did not quote it that day</source>
        <translation>%1 não tinha taxa em %2: nesse dia o BCE não a cotava</translation>
    </message>
    <message>
        <source>The network part of movrant cannot be loaded: %1</source>
        <translation>Não é possível carregar a parte de rede do movrant: %1</translation>
    </message>
</context>
<context>
    <name>ConverterMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Ficheiro</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Ferramentas</translation>
    </message>
    <message>
        <source>&amp;Edit Mode</source>
        <translation>Modo de &amp;edição</translation>
    </message>
    <message>
        <source>&amp;Normal Mode</source>
        <translation>Modo &amp;normal</translation>
    </message>
    <message>
        <source>&amp;Integers Only</source>
        <translation>Apenas &amp;inteiros</translation>
    </message>
    <message>
        <source>&amp;1 Decimal</source>
        <translation>&amp;1 casa decimal</translation>
    </message>
    <message>
        <source>&amp;2 Decimals</source>
        <translation>&amp;2 casas decimais</translation>
    </message>
    <message>
        <source>Switch to &amp;US Dollar Base</source>
        <translation>Mudar para base em &amp;dólares dos EUA</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;Movrant Help...</source>
        <translation>Ajuda do &amp;Movrant...</translation>
    </message>
    <message>
        <source>&amp;About Movrant...</source>
        <translation>&amp;Acerca do Movrant...</translation>
    </message>
    <message>
        <source>&amp;Cancel Edit Mode</source>
        <translation>&amp;Cancelar edição</translation>
    </message>
    <message>
        <source>&amp;Copy Results</source>
        <translation>&amp;Copiar resultados</translation>
    </message>
    <message>
        <source>&amp;Save Results As...</source>
        <translation>&amp;Guardar resultados como...</translation>
    </message>
    <message>
        <source>&amp;Import Rates File...</source>
        <translation>&amp;Importar ficheiro de câmbios...</translation>
    </message>
    <message>
        <source>&amp;Update Rates from the ECB</source>
        <translation>Atualizar câmbios a partir do &amp;BCE</translation>
    </message>
    <message>
        <source>Reset to &amp;Built-in Rates</source>
        <translation>&amp;Repor as taxas incorporadas</translation>
    </message>
    <message>
        <source>Rates of a &amp;Past Day...</source>
        <translation>Câmbios de um dia &amp;passado...</translation>
    </message>
    <message>
        <source>Back to &amp;Current Rates</source>
        <translation>Voltar aos câmbios a&amp;tuais</translation>
    </message>
    <message>
        <source>&amp;Animations</source>
        <translation>&amp;Animações</translation>
    </message>
    <message>
        <source>Choose &amp;Currencies...</source>
        <translation>Escol&amp;her moedas...</translation>
    </message>
</context>
<context>
    <name>ConverterWindow</name>
    <message>
        <source>Amount</source>
        <translation>Montante</translation>
    </message>
    <message>
        <source>Make a conversion and then While the cursor is inside a text box Press and Hold {F9}</source>
        <translation>Faça uma conversão e depois, com o cursor numa caixa de texto, mantenha premida a tecla {F9}</translation>
    </message>
    <message>
        <source>Please enter amount here &gt;&gt;&gt;&gt;</source>
        <translation>Introduza aqui o montante &gt;&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Check the rate of %1</source>
        <translation>Verifique a taxa: %1</translation>
    </message>
    <message>
        <source>Sorry, Can&apos;t Exit while in Edit Mode</source>
        <translation>Lamentamos, não é possível sair no modo de edição</translation>
    </message>
    <message>
        <source>Too long: %1 characters at most</source>
        <translation>Máximo de %1 caracteres</translation>
    </message>
    <message>
        <source>Edit the rates, then Tools &gt; Normal Mode (Ctrl+N) checks and keeps them; Esc discards the changes</source>
        <translation>Edite as taxas; depois, Ferramentas &gt; Modo normal (Ctrl+N) verifica-as e guarda-as; Esc rejeita as alterações</translation>
    </message>
    <message>
        <source>Another Movrant window or the command line changed the stored rates while you edited them: only the rates you changed are stored, the others are taken from the store.</source>
        <translation>Outra janela do Movrant ou a linha de comandos alterou as taxas guardadas enquanto as editava: só são guardadas as taxas que alterou; as restantes são retomadas das definições guardadas.</translation>
    </message>
</context>
<context>
    <name>Currency</name>
    <message>
        <source>Austrian Schilling</source>
        <translation>Xelim austríaco</translation>
    </message>
    <message>
        <source>Belgian Franc</source>
        <translation>Franco belga</translation>
    </message>
    <message>
        <source>Brazilian Real</source>
        <translation>Real brasileiro</translation>
    </message>
    <message>
        <source>Canadian Dollar</source>
        <translation>Dólar canadiano</translation>
    </message>
    <message>
        <source>China Renminbi</source>
        <translation>Renminbi chinês</translation>
    </message>
    <message>
        <source>Danish Krone</source>
        <translation>Coroa dinamarquesa</translation>
    </message>
    <message>
        <source>Dutch Guilder</source>
        <translation>Florim neerlandês</translation>
    </message>
    <message>
        <source>Finnish Markka</source>
        <translation>Marco finlandês</translation>
    </message>
    <message>
        <source>French Franc</source>
        <translation>Franco francês</translation>
    </message>
    <message>
        <source>German Mark</source>
        <translation>Marco alemão</translation>
    </message>
    <message>
        <source>Greek Drachma</source>
        <translation>Dracma grega</translation>
    </message>
    <message>
        <source>Iceland Krona</source>
        <translation>Coroa islandesa</translation>
    </message>
    <message>
        <source>Irish Punt</source>
        <translation>Libra irlandesa</translation>
    </message>
    <message>
        <source>Italian Lira</source>
        <translation>Lira italiana</translation>
    </message>
    <message>
        <source>Luxembrg. Franc</source>
        <translation>Franco luxemburguês</translation>
    </message>
    <message>
        <source>Norwegian Krone</source>
        <translation>Coroa norueguesa</translation>
    </message>
    <message>
        <source>Port.Escudo</source>
        <translation>Escudo português</translation>
    </message>
    <message>
        <source>Spanish Peseta</source>
        <translation>Peseta espanhola</translation>
    </message>
    <message>
        <source>Swedish Krona</source>
        <translation>Coroa sueca</translation>
    </message>
    <message>
        <source>Swiss Franc</source>
        <translation>Franco suíço</translation>
    </message>
    <message>
        <source>British Pound</source>
        <translation>Libra esterlina</translation>
    </message>
    <message>
        <source>Japanese Yen</source>
        <translation>Iene japonês</translation>
    </message>
    <message>
        <source>US Dollar</source>
        <translation>Dólar dos EUA</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>Austrian Schilling</source>
        <comment>caption</comment>
        <translation>Xelim austríaco</translation>
    </message>
    <message>
        <source>Belgian Franc</source>
        <comment>caption</comment>
        <translation>Franco belga</translation>
    </message>
    <message>
        <source>Brazilian Real</source>
        <comment>caption</comment>
        <translation>Real brasileiro</translation>
    </message>
    <message>
        <source>Canadian Dollar</source>
        <comment>caption</comment>
        <translation>Dólar canadiano</translation>
    </message>
    <message>
        <source>China Renminbi</source>
        <comment>caption</comment>
        <translation>Renminbi chinês</translation>
    </message>
    <message>
        <source>Danish Krone</source>
        <comment>caption</comment>
        <translation>Coroa dinamarq.</translation>
    </message>
    <message>
        <source>Dutch Guilder</source>
        <comment>caption</comment>
        <translation>Florim neerlandês</translation>
    </message>
    <message>
        <source>Finnish Markka</source>
        <comment>caption</comment>
        <translation>Marco finlandês</translation>
    </message>
    <message>
        <source>French Franc</source>
        <comment>caption</comment>
        <translation>Franco francês</translation>
    </message>
    <message>
        <source>German Mark</source>
        <comment>caption</comment>
        <translation>Marco alemão</translation>
    </message>
    <message>
        <source>Greek Drachma</source>
        <comment>caption</comment>
        <translation>Dracma grega</translation>
    </message>
    <message>
        <source>Iceland Krona</source>
        <comment>caption</comment>
        <translation>Coroa islandesa</translation>
    </message>
    <message>
        <source>Irish Punt</source>
        <comment>caption</comment>
        <translation>Libra irlandesa</translation>
    </message>
    <message>
        <source>Italian Lira</source>
        <comment>caption</comment>
        <translation>Lira italiana</translation>
    </message>
    <message>
        <source>Luxembrg. Franc</source>
        <comment>caption</comment>
        <translation>Franco luxemb.</translation>
    </message>
    <message>
        <source>Norwegian Krone</source>
        <comment>caption</comment>
        <translation>Coroa norueg.</translation>
    </message>
    <message>
        <source>Port.Escudo</source>
        <comment>caption</comment>
        <translation>Escudo português</translation>
    </message>
    <message>
        <source>Spanish Peseta</source>
        <comment>caption</comment>
        <translation>Peseta espanhola</translation>
    </message>
    <message>
        <source>Swedish Krona</source>
        <comment>caption</comment>
        <translation>Coroa sueca</translation>
    </message>
    <message>
        <source>Swiss Franc</source>
        <comment>caption</comment>
        <translation>Franco suíço</translation>
    </message>
    <message>
        <source>British Pound</source>
        <comment>caption</comment>
        <translation>Libra esterlina</translation>
    </message>
    <message>
        <source>Japanese Yen</source>
        <comment>caption</comment>
        <translation>Iene japonês</translation>
    </message>
    <message>
        <source>US Dollar</source>
        <comment>caption</comment>
        <translation>Dólar dos EUA</translation>
    </message>
    <message>
        <source>Slovenian Tolar</source>
        <translation>Tolar esloveno</translation>
    </message>
    <message>
        <source>Cyprus Pound</source>
        <translation>Libra cipriota</translation>
    </message>
    <message>
        <source>Maltese Lira</source>
        <translation>Lira maltesa</translation>
    </message>
    <message>
        <source>Slovak Koruna</source>
        <translation>Coroa eslovaca</translation>
    </message>
    <message>
        <source>Estonian Kroon</source>
        <translation>Coroa estoniana</translation>
    </message>
    <message>
        <source>Latvian Lats</source>
        <translation>Lats letão</translation>
    </message>
    <message>
        <source>Lithuanian Litas</source>
        <translation>Litas lituano</translation>
    </message>
    <message>
        <source>Croatian Kuna</source>
        <translation>Kuna croata</translation>
    </message>
    <message>
        <source>Bulgarian Lev</source>
        <translation>Lev búlgaro</translation>
    </message>
    <message>
        <source>Czech Koruna</source>
        <translation>Coroa checa</translation>
    </message>
    <message>
        <source>Hungarian Forint</source>
        <translation>Forint húngaro</translation>
    </message>
    <message>
        <source>Polish Zloty</source>
        <translation>Zlóti polaco</translation>
    </message>
    <message>
        <source>Romanian Leu</source>
        <translation>Leu romeno</translation>
    </message>
    <message>
        <source>Turkish Lira</source>
        <translation>Lira turca</translation>
    </message>
    <message>
        <source>Australian Dollar</source>
        <translation>Dólar australiano</translation>
    </message>
    <message>
        <source>Hong Kong Dollar</source>
        <translation>Dólar de Hong Kong</translation>
    </message>
    <message>
        <source>Indonesian Rupiah</source>
        <translation>Rupia indonésia</translation>
    </message>
    <message>
        <source>Israeli Shekel</source>
        <translation>Sheqel israelita</translation>
    </message>
    <message>
        <source>Indian Rupee</source>
        <translation>Rupia indiana</translation>
    </message>
    <message>
        <source>South Korean Won</source>
        <translation>Won sul-coreano</translation>
    </message>
    <message>
        <source>Mexican Peso</source>
        <translation>Peso mexicano</translation>
    </message>
    <message>
        <source>Malaysian Ringgit</source>
        <translation>Ringgit malaio</translation>
    </message>
    <message>
        <source>New Zealand Dollar</source>
        <translation>Dólar neozelandês</translation>
    </message>
    <message>
        <source>Philippine Peso</source>
        <translation>Peso filipino</translation>
    </message>
    <message>
        <source>Singapore Dollar</source>
        <translation>Dólar de Singapura</translation>
    </message>
    <message>
        <source>Thai Baht</source>
        <translation>Baht tailandês</translation>
    </message>
    <message>
        <source>South African Rand</source>
        <translation>Rand sul-africano</translation>
    </message>
    <message>
        <source>Slovenian Tolar</source>
        <comment>caption</comment>
        <translation>Tolar esloveno</translation>
    </message>
    <message>
        <source>Cyprus Pound</source>
        <comment>caption</comment>
        <translation>Libra cipriota</translation>
    </message>
    <message>
        <source>Maltese Lira</source>
        <comment>caption</comment>
        <translation>Lira maltesa</translation>
    </message>
    <message>
        <source>Slovak Koruna</source>
        <comment>caption</comment>
        <translation>Coroa eslovaca</translation>
    </message>
    <message>
        <source>Estonian Kroon</source>
        <comment>caption</comment>
        <translation>Coroa estoniana</translation>
    </message>
    <message>
        <source>Latvian Lats</source>
        <comment>caption</comment>
        <translation>Lats letão</translation>
    </message>
    <message>
        <source>Lithuanian Litas</source>
        <comment>caption</comment>
        <translation>Litas lituano</translation>
    </message>
    <message>
        <source>Croatian Kuna</source>
        <comment>caption</comment>
        <translation>Kuna croata</translation>
    </message>
    <message>
        <source>Bulgarian Lev</source>
        <comment>caption</comment>
        <translation>Lev búlgaro</translation>
    </message>
    <message>
        <source>Czech Koruna</source>
        <comment>caption</comment>
        <translation>Coroa checa</translation>
    </message>
    <message>
        <source>Hungarian Forint</source>
        <comment>caption</comment>
        <translation>Forint húngaro</translation>
    </message>
    <message>
        <source>Polish Zloty</source>
        <comment>caption</comment>
        <translation>Zlóti polaco</translation>
    </message>
    <message>
        <source>Romanian Leu</source>
        <comment>caption</comment>
        <translation>Leu romeno</translation>
    </message>
    <message>
        <source>Turkish Lira</source>
        <comment>caption</comment>
        <translation>Lira turca</translation>
    </message>
    <message>
        <source>Australian Dollar</source>
        <comment>caption</comment>
        <translation>Dólar australiano</translation>
    </message>
    <message>
        <source>Hong Kong Dollar</source>
        <comment>caption</comment>
        <translation>Dólar de HK</translation>
    </message>
    <message>
        <source>Indonesian Rupiah</source>
        <comment>caption</comment>
        <translation>Rupia indonésia</translation>
    </message>
    <message>
        <source>Israeli Shekel</source>
        <comment>caption</comment>
        <translation>Sheqel israelita</translation>
    </message>
    <message>
        <source>Indian Rupee</source>
        <comment>caption</comment>
        <translation>Rupia indiana</translation>
    </message>
    <message>
        <source>South Korean Won</source>
        <comment>caption</comment>
        <translation>Won sul-coreano</translation>
    </message>
    <message>
        <source>Mexican Peso</source>
        <comment>caption</comment>
        <translation>Peso mexicano</translation>
    </message>
    <message>
        <source>Malaysian Ringgit</source>
        <comment>caption</comment>
        <translation>Ringgit malaio</translation>
    </message>
    <message>
        <source>New Zealand Dollar</source>
        <comment>caption</comment>
        <translation>Dólar neozelandês</translation>
    </message>
    <message>
        <source>Philippine Peso</source>
        <comment>caption</comment>
        <translation>Peso filipino</translation>
    </message>
    <message>
        <source>Singapore Dollar</source>
        <comment>caption</comment>
        <translation>Dólar de Singapura</translation>
    </message>
    <message>
        <source>Thai Baht</source>
        <comment>caption</comment>
        <translation>Baht tailandês</translation>
    </message>
    <message>
        <source>South African Rand</source>
        <comment>caption</comment>
        <translation>Rand sul-africano</translation>
    </message>
</context>
<context>
    <name>CurrencyChooser</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Choose Currencies</source>
        <translation>Escolher moedas</translation>
    </message>
    <message>
        <source>Code or name</source>
        <translation>Código ou nome</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtro:</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>&amp;Shown, in this order:</source>
        <translation>&amp;Mostradas, por esta ordem:</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Mover para &amp;cima</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Mover para &amp;baixo</translation>
    </message>
    <message>
        <source>The euro</source>
        <translation>O euro</translation>
    </message>
    <message>
        <source>Replaced by the euro</source>
        <translation>Substituídas pelo euro</translation>
    </message>
    <message>
        <source>ECB reference currencies</source>
        <translation>Moedas de referência do BCE</translation>
    </message>
</context>
<context>
    <name>CurrencyGrid</name>
    <message>
        <source>%1 result</source>
        <translation>%1, resultado</translation>
    </message>
    <message>
        <source>%1 rate per euro</source>
        <translation>%1, taxa por euro</translation>
    </message>
    <message>
        <source>%1 rate per US dollar</source>
        <translation>%1, taxa por dólar dos EUA</translation>
    </message>
    <message>
        <source>No rate yet: Tools &gt; Update Rates from the ECB</source>
        <translation>Ainda sem câmbio: Ferramentas &gt; Atualizar câmbios a partir do BCE</translation>
    </message>
</context>
<context>
    <name>HelpCommand</name>
    <message>
        <source>Unable to display Help Contents. There is no Help associated with this project.</source>
        <translation>Não é possível mostrar o conteúdo da Ajuda. Não existe Ajuda associada a este programa.</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Movrant Help</source>
        <translation>Ajuda do Movrant</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retroceder</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>A&amp;vançar</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>Não foi possível abrir o ficheiro de ajuda %1.</translation>
    </message>
</context>
<context>
    <name>HistoryReader</name>
    <message>
        <source>The rates history is damaged: %1.</source>
        <translation>O histórico de taxas está danificado: %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a day</source>
        <translation>«%1» não é um dia</translation>
    </message>
    <message>
        <source>it gives rates for %1, outside %2 to today</source>
        <translation>dá taxas para %1, fora do período de %2 até hoje</translation>
    </message>
    <message>
        <source>the day %1 comes twice</source>
        <translation>o dia %1 aparece duas vezes</translation>
    </message>
    <message>
        <source>a rate stands outside any day</source>
        <translation>uma taxa está fora de qualquer dia</translation>
    </message>
    <message>
        <source>%1 is quoted twice on %2</source>
        <translation>%1 está cotada duas vezes em %2</translation>
    </message>
    <message>
        <source>the rate of %1 on %2 is not an exchange rate: &quot;%3&quot;</source>
        <translation>a taxa de %1 em %2 não é uma taxa de câmbio: «%3»</translation>
    </message>
    <message>
        <source>a day ends that never began</source>
        <translation>um dia termina sem nunca ter começado</translation>
    </message>
    <message>
        <source>The rates history holds no working day.</source>
        <translation>O histórico de taxas não contém nenhum dia útil.</translation>
    </message>
    <message>
        <source>The history&apos;s zip archive cannot be read: %1.</source>
        <translation>Não é possível ler o arquivo zip do histórico: %1.</translation>
    </message>
    <message>
        <source>its file is larger than %1 MB unpacked</source>
        <translation>o seu ficheiro tem mais de %1 MB descomprimido</translation>
    </message>
    <message>
        <source>its packed data are damaged or cut short</source>
        <translation>os seus dados comprimidos estão danificados ou cortados</translation>
    </message>
    <message>
        <source>it is cut short or not a zip archive</source>
        <translation>está cortado ou não é um arquivo zip</translation>
    </message>
    <message>
        <source>its file is encrypted or packed in a way other than deflate</source>
        <translation>o seu ficheiro está cifrado ou comprimido de outro modo que não deflate</translation>
    </message>
    <message>
        <source>its file does not match its checksum</source>
        <translation>o seu ficheiro não corresponde à sua soma de verificação</translation>
    </message>
</context>
<context>
    <name>InspectionAids</name>
    <message>
        <source>One US Dollar = %1 %2</source>
        <translation>Um dólar dos EUA = %1 %2</translation>
    </message>
    <message>
        <source>One EURO = %1 %2</source>
        <translation>Um EURO = %1 %2</translation>
    </message>
</context>
<context>
    <name>PastDayCommands</name>
    <message>
        <source>Rates of a Past Day</source>
        <translation>Câmbios de um dia passado</translation>
    </message>
    <message>
        <source>The ECB&apos;s reference rates of the day chosen come into force. A day without rates (a weekend, a holiday) takes the working day before; the status line names the day used.</source>
        <translation>Entram em vigor as taxas de referência do BCE do dia escolhido. Um dia sem taxas (um fim de semana, um feriado) usa o dia útil anterior; a linha de estado indica o dia usado.</translation>
    </message>
    <message>
        <source>Looking up the ECB&apos;s rates of %1...</source>
        <translation>A procurar as taxas do BCE de %1...</translation>
    </message>
</context>
<context>
    <name>PastDayRates</name>
    <message>
        <source>ECB reference rates of %1 (a past day)</source>
        <translation>Taxas de referência do BCE de %1 (um dia passado)</translation>
    </message>
    <message>
        <source>The ECB&apos;s history has no rates on or before %1: it begins on %2.</source>
        <translation>O histórico do BCE não tem taxas em %1 nem antes: começa em %2.</translation>
    </message>
    <message>
        <source>The ECB&apos;s rates of %1 cannot be used: %2 has no valid rate.</source>
        <translation>As taxas do BCE de %1 não podem ser usadas: %2 não tem uma taxa válida.</translation>
    </message>
</context>
<context>
    <name>RateEditSession</name>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1: mais de %2 caracteres</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1: não é um número</translation>
    </message>
    <message>
        <source>%1 has a decimal comma: use &apos;.&apos; for decimals, &apos;,&apos; only between groups of three digits</source>
        <translation>%1: vírgula decimal – use «.» para as casas decimais e «,» só entre grupos de três algarismos</translation>
    </message>
    <message>
        <source>%1 is not finite</source>
        <translation>%1: não é finito</translation>
    </message>
    <message>
        <source>%1: %2 is not a positive rate</source>
        <translation>%1: %2 não é uma taxa positiva</translation>
    </message>
    <message>
        <source>%1 is not a positive rate</source>
        <translation>%1 não é uma taxa positiva</translation>
    </message>
    <message>
        <source>Please enter a number</source>
        <translation>Introduza um número</translation>
    </message>
</context>
<context>
    <name>RateSource</name>
    <message>
        <source>ECB reference rates of %1</source>
        <translation>Taxas de referência do BCE de %1</translation>
    </message>
    <message>
        <source>(%1 days old: Tools &gt; Update Rates)</source>
        <translation>(com %1 dias: Ferramentas &gt; Atualizar taxas)</translation>
    </message>
    <message>
        <source>Rates edited by hand on %1</source>
        <translation>Taxas editadas à mão em %1</translation>
    </message>
    <message>
        <source>Built-in rates</source>
        <translation>Taxas incorporadas</translation>
    </message>
</context>
<context>
    <name>RatesCommands</name>
    <message>
        <source>Updating rates...</source>
        <translation>A atualizar câmbios...</translation>
    </message>
    <message>
        <source>Import Rates File</source>
        <translation>Importar ficheiro de câmbios</translation>
    </message>
    <message>
        <source>ECB rates files (*.xml *.csv);;All files (*)</source>
        <translation>Ficheiros de câmbios do BCE (*.xml *.csv);;Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>Rates changed by another Movrant window or the command line</source>
        <translation>Taxas alteradas por outra janela do Movrant ou pela linha de comandos</translation>
    </message>
    <message>
        <source>Put back the built-in rates of both rate sets? The rates in force now are replaced.</source>
        <translation>Repor as taxas incorporadas dos dois conjuntos de taxas? As taxas em vigor serão substituídas.</translation>
    </message>
    <message>
        <source>The built-in rates were not put back. %1</source>
        <translation>As taxas incorporadas não foram repostas. %1</translation>
    </message>
</context>
<context>
    <name>RatesFetcher</name>
    <message>
        <source>The server %1 redirected the download to %2, which is not a secure (https) address.</source>
        <translation>O servidor %1 redirecionou a transferência para %2, que não é um endereço seguro (https).</translation>
    </message>
    <message>
        <source>The server %1 answered %2.</source>
        <translation>O servidor %1 respondeu %2.</translation>
    </message>
    <message>
        <source>No network connection, or the server %1 cannot be found.</source>
        <translation>Sem ligação à rede, ou o servidor %1 não foi encontrado.</translation>
    </message>
    <message>
        <source>The server %1 refused the connection.</source>
        <translation>O servidor %1 recusou a ligação.</translation>
    </message>
    <message>
        <source>The server %1 sent nothing for %2 seconds.</source>
        <translation>O servidor %1 não enviou nada durante %2 segundos.</translation>
    </message>
    <message>
        <source>The connection to the server %1 timed out.</source>
        <translation>A ligação ao servidor %1 excedeu o tempo limite.</translation>
    </message>
    <message>
        <source>The download from %1 failed: %2.</source>
        <translation>A transferência de %1 falhou: %2.</translation>
    </message>
    <message>
        <source>The server %1 did not send the whole rates file within %2 seconds.</source>
        <translation>O servidor %1 não enviou o ficheiro de câmbios completo em %2 segundos.</translation>
    </message>
    <message>
        <source>The address %1 is refused: rates files are downloaded over https only (plain http only from this computer).</source>
        <translation>O endereço %1 é recusado: os ficheiros de taxas só são transferidos por https (por http simples, só a partir deste computador).</translation>
    </message>
    <message>
        <source>The server %1 redirected the download more than %2 times.</source>
        <translation>O servidor %1 redirecionou a transferência mais de %2 vezes.</translation>
    </message>
    <message>
        <source>The server %1 sent the rates file packed (%2), although it was asked for the file as it is.</source>
        <translation>O servidor %1 enviou o ficheiro de taxas comprimido (%2), embora tenha sido pedido tal como está.</translation>
    </message>
    <message>
        <source>The server %1 sent no complete answer within %2 seconds.</source>
        <translation>O servidor %1 não enviou uma resposta completa em %2 segundos.</translation>
    </message>
    <message>
        <source>The server %1 announced an answer of %2 bytes; rates files over %3 MB are refused.</source>
        <translation>O servidor %1 anunciou uma resposta de %2 bytes; os ficheiros de taxas com mais de %3 MB são recusados.</translation>
    </message>
    <message>
        <source>The server %1 sent more than %2 MB; rates files over %2 MB are refused.</source>
        <translation>O servidor %1 enviou mais de %2 MB; os ficheiros de taxas com mais de %2 MB são recusados.</translation>
    </message>
</context>
<context>
    <name>RatesReader</name>
    <message>
        <source>The rates file is damaged or incomplete (line %1: %2).</source>
        <translation>O ficheiro de taxas está danificado ou incompleto (linha %1: %2).</translation>
    </message>
    <message>
        <source>The rates file is damaged: it is not UTF-8 text.</source>
        <translation>O ficheiro de taxas está danificado: não é texto UTF-8.</translation>
    </message>
    <message>
        <source>The file is not a rates file of the European Central Bank: its header names no currencies.</source>
        <translation>O ficheiro não é um ficheiro de taxas do Banco Central Europeu: o cabeçalho não indica moedas.</translation>
    </message>
    <message>
        <source>%1 values where the header names %2 currencies</source>
        <translation>%1 valores onde o cabeçalho indica %2 moedas</translation>
    </message>
    <message>
        <source>The file is not a rates file of the European Central Bank.</source>
        <translation>O ficheiro não é um ficheiro de taxas do Banco Central Europeu.</translation>
    </message>
    <message>
        <source>a currency without a rate</source>
        <translation>uma moeda sem taxa</translation>
    </message>
    <message>
        <source>a Cube that is neither a day nor a rate</source>
        <translation>um Cube que não é nem um dia nem uma taxa</translation>
    </message>
    <message>
        <source>The file is not a rates file of the European Central Bank: it holds no exchange rates.</source>
        <translation>O ficheiro não é um ficheiro de taxas do Banco Central Europeu: não contém taxas de câmbio.</translation>
    </message>
    <message>
        <source>The rates file is empty.</source>
        <translation>O ficheiro de taxas está vazio.</translation>
    </message>
    <message>
        <source>The rates file is damaged: a day begins inside another one.</source>
        <translation>O ficheiro de taxas está danificado: um dia começa dentro de outro.</translation>
    </message>
    <message>
        <source>The rates file is damaged: &quot;%1&quot; is not a date.</source>
        <translation>O ficheiro de taxas está danificado: «%1» não é uma data.</translation>
    </message>
    <message>
        <source>The rates are dated %1, which is in the future.</source>
        <translation>As taxas têm a data %1, que está no futuro.</translation>
    </message>
    <message>
        <source>The rates file is damaged: a rate stands outside any day.</source>
        <translation>O ficheiro de taxas está danificado: uma taxa está fora de qualquer dia.</translation>
    </message>
    <message>
        <source>The rates file is damaged: %1 is quoted twice on %2.</source>
        <translation>O ficheiro de taxas está danificado: %1 aparece duas vezes em %2.</translation>
    </message>
    <message>
        <source>The rates file is damaged: a day ends that never began.</source>
        <translation>O ficheiro de taxas está danificado: termina um dia que nunca começou.</translation>
    </message>
    <message>
        <source>The rate of %1 on %2 is not a positive number: &quot;%3&quot;.</source>
        <translation>A taxa de %1 de %2 não é um número positivo: «%3».</translation>
    </message>
    <message>
        <source>The file holds no reference day of exchange rates.</source>
        <translation>O ficheiro não contém nenhum dia de referência de taxas de câmbio.</translation>
    </message>
    <message>
        <source>The rates of %1 lack %2: %3. No day of the file quotes all eleven currencies.</source>
        <translation>Às taxas de %1 faltam dados de %2: %3. Nenhum dia do ficheiro indica as onze moedas.</translation>
    </message>
    <message>
        <source>a currency</source>
        <translation>uma moeda</translation>
    </message>
    <message>
        <source>some currencies</source>
        <translation>algumas moedas</translation>
    </message>
    <message>
        <source>more values than the %1 currencies of the header</source>
        <translation>mais valores do que as %1 moedas do cabeçalho</translation>
    </message>
    <message>
        <source>The file is not a rates file of the European Central Bank: its header names more than %1 currencies.</source>
        <translation>O ficheiro não é um ficheiro de taxas do Banco Central Europeu: o cabeçalho indica mais de %1 moedas.</translation>
    </message>
    <message>
        <source>The rate of %1 on %2 is %3 characters long; rates files write %4 at most.</source>
        <translation>A taxa de %1 de %2 tem %3 caracteres; os ficheiros de taxas escrevem no máximo %4.</translation>
    </message>
    <message>
        <source>The rate of %1 on %2 groups its digits with a comma (&quot;%3&quot;); rates files never do.</source>
        <translation>A taxa de %1 de %2 agrupa os algarismos com uma vírgula («%3»); os ficheiros de taxas nunca o fazem.</translation>
    </message>
    <message>
        <source>The rate of %1 on %2 is &quot;%3&quot;, outside the range of exchange rates (more than %4 and less than %5).</source>
        <translation>A taxa de %1 de %2 é «%3», fora do intervalo das taxas de câmbio (mais de %4 e menos de %5).</translation>
    </message>
    <message>
        <source>The rates file is damaged: it gives rates for %1, before the first reference day of the euro (%2).</source>
        <translation>O ficheiro de taxas está danificado: indica taxas para %1, antes do primeiro dia de referência do euro (%2).</translation>
    </message>
    <message>
        <source>The rates file is damaged: the day %1 comes twice.</source>
        <translation>O ficheiro de taxas está danificado: o dia %1 aparece duas vezes.</translation>
    </message>
    <message>
        <source>The file is not a rates file of the European Central Bank (line %1: %2).</source>
        <translation>O ficheiro não é um ficheiro de taxas do Banco Central Europeu (linha %1: %2).</translation>
    </message>
    <message>
        <source>elements nested more than %1 deep</source>
        <translation>elementos aninhados a mais de %1 níveis</translation>
    </message>
    <message>
        <source>an element with more than %1 attributes</source>
        <translation>um elemento com mais de %1 atributos</translation>
    </message>
    <message>
        <source>a document type declaration</source>
        <translation>uma declaração de tipo de documento</translation>
    </message>
    <message>
        <source>a comment longer than %1 KB</source>
        <translation>um comentário com mais de %1 KB</translation>
    </message>
    <message>
        <source>a processing instruction longer than %1 KB</source>
        <translation>uma instrução de processamento com mais de %1 KB</translation>
    </message>
</context>
<context>
    <name>RatesUpdate</name>
    <message>
        <source>The file %1 cannot be read: %2.</source>
        <translation>Não é possível ler o ficheiro %1: %2.</translation>
    </message>
    <message>
        <source>The file %1 is larger than 8 MB; rates files are much smaller.</source>
        <translation>O ficheiro %1 tem mais de 8 MB; os ficheiros de taxas são muito mais pequenos.</translation>
    </message>
    <message>
        <source>The rates were not updated. %1</source>
        <translation>As taxas não foram atualizadas. %1</translation>
    </message>
    <message>
        <source>The rates lack a currency: %1.</source>
        <translation>Falta uma moeda nas taxas: %1.</translation>
    </message>
    <message>
        <source>The rate of %1 is not a positive number.</source>
        <translation>A taxa de %1 não é um número positivo.</translation>
    </message>
    <message>
        <source>The settings file could not be saved.</source>
        <translation>Não foi possível guardar o ficheiro de definições.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>The rates per US dollar cannot be worked out: %2 (%1 per euro) divided by %3 (US dollars per euro) is beyond the numbers Movrant can write.</source>
        <translation>As taxas por dólar dos EUA não podem ser calculadas: %2 (%1 por euro) dividido por %3 (dólares dos EUA por euro) ultrapassa os números que o Movrant consegue escrever.</translation>
    </message>
    <message>
        <source>%1 not in the file: kept</source>
        <translation>%1 não estão no ficheiro: mantidas</translation>
    </message>
    <message>
        <source>its name is not UTF-8 text, which this program cannot open; rename the file</source>
        <translation>o nome não é texto UTF-8, por isso este programa não o consegue abrir; mude o nome do ficheiro</translation>
    </message>
    <message>
        <source>it is %1</source>
        <translation>é %1</translation>
    </message>
</context>
<context>
    <name>ResultsExport</name>
    <message>
        <source>Results copied</source>
        <translation>Resultados copiados</translation>
    </message>
    <message>
        <source>Save Results As</source>
        <translation>Guardar resultados como</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Ficheiros CSV (*.csv)</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um ficheiro normal</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Guardado em %1</translation>
    </message>
    <message>
        <source>The results could not be saved to %1: %2</source>
        <translation>Não foi possível guardar os resultados em %1: %2</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>a directory</source>
        <translation>uma pasta</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>um FIFO</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>um dispositivo</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>um socket</translation>
    </message>
    <message>
        <source>a symbolic link loop</source>
        <translation>um ciclo de ligações simbólicas</translation>
    </message>
    <message>
        <source>not readable</source>
        <translation>ilegível</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>algo que não é um ficheiro</translation>
    </message>
    <message>
        <source>Settings can&apos;t be read: %1 is %2</source>
        <translation>Não é possível ler as definições: %1 é %2</translation>
    </message>
    <message>
        <source>Settings can&apos;t be saved: %1 is %2</source>
        <translation>Não é possível guardar as definições: %1 é %2</translation>
    </message>
    <message>
        <source>Settings can&apos;t be saved: %1 is locked by another program</source>
        <translation>Não é possível guardar as definições: %1 está bloqueado por outro programa</translation>
    </message>
    <message>
        <source>Settings can&apos;t be saved: folder %1 is not writable</source>
        <translation>Não é possível guardar as definições: a pasta %1 não permite escrita</translation>
    </message>
    <message>
        <source>Settings can&apos;t be saved: disk full at %1</source>
        <translation>Não é possível guardar as definições: disco cheio em %1</translation>
    </message>
    <message>
        <source>Settings can&apos;t be saved: writing %1 failed</source>
        <translation>Não é possível guardar as definições: a escrita de %1 falhou</translation>
    </message>
    <message>
        <source>Damaged settings file copied to %1</source>
        <translation>Ficheiro de definições danificado copiado para %1</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Product</source>
        <translation>Produto</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
</context>
<context>
    <name>movrant::PastDayLookup</name>
    <message>
        <source>The rates of past days come from the ECB&apos;s history of rates, which could not be downloaded and is not kept on this computer. %1</source>
        <translation>As taxas de dias passados vêm do histórico de taxas do BCE, que não foi possível descarregar e não está guardado neste computador. %1</translation>
    </message>
</context>
</TS>
